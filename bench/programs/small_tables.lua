-- A million small tables of three entries each, kept in a list: what each one costs.
local l = {}
for i = 1, 1000000 do
  l[#l + 1] = {x = i, y = i * 2, n = "p"}
end
local sum = 0
for _, t in ipairs(l) do
  sum = (sum + t.x + t.y) % 1000003
end
print("small_tables " .. sum .. " " .. #l)
