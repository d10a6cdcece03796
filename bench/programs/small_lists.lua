-- A million small lists of three elements each, kept in a table: what each one costs.
local l = {}
for i = 1, 1000000 do
  l[#l + 1] = {i, i % 1000, "p"}
end
local sum = 0
for _, e in ipairs(l) do
  sum = (sum + e[1] + e[2]) % 1000003
end
print("small_lists " .. sum .. " " .. #l)
