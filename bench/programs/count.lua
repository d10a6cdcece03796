-- Counting: a for loop and a while loop that do nothing but count.
local n = 0
for i = 1, 10000000 do
  n = n + 1
end

local k = 0
while k < 10000000 do
  k = k + 1
end

print("count " .. n .. " " .. k)
