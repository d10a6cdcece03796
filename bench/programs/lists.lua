-- List append and indexing: grow a list, read it by position, rewrite it, walk it.
local l = {}
for i = 1, 400000 do
  l[#l + 1] = (i * 7) % 1000
end

local acc = 0
for r = 1, 3 do
  for i = 1, #l do
    acc = (acc + l[i] * r) % 1000003
  end
end

for i = 2, #l do
  l[i] = (l[i] + l[i - 1]) % 1009
end

local sum = 0
for _, v in ipairs(l) do
  sum = (sum + v) % 1000003
end

print("lists " .. acc .. " " .. sum .. " " .. #l)
