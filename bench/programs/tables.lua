-- Table inserts and look-ups: string keys and number keys in one table.
local t = {}
for i = 1, 40000 do
  t["k" .. tostring(i)] = i
  t[i] = i % 97
end

local acc = 0
for r = 1, 3 do
  for i = 1, 40000 do
    acc = (acc + t["k" .. tostring(i)] + t[i] * r) % 1000003
  end
end

local hits = 0
for i = 1, 40000 do
  if t["k" .. tostring(i * 3)] ~= nil then hits = hits + 1 end
end

local sum = 0
local entries = 0
for _, v in pairs(t) do
  sum = (sum + v) % 1000003
  entries = entries + 1
end

print("tables " .. acc .. " " .. hits .. " " .. sum .. " " .. entries)
