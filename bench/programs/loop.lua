-- Numeric loop: integer arithmetic in a for loop and a while loop.
local acc = 0
local x = 1
for i = 1, 2000000 do
  x = (x * 13 + i) % 65521
  if x % 3 == 0 then acc = acc + 1 end
  acc = (acc + x // 7) % 1000003
end

local k = 0
local total = 0
while k < 2000000 do
  k = k + 1
  total = (total + (k % 10) * (k % 7)) % 999983
end

print("loop " .. acc .. " " .. total)
