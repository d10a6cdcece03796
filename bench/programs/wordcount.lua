-- Counting words in a table: 600,000 pseudo-random words out of 5,000, each count kept
-- under its word; then the counts walked with pairs.
local t = {}
local x = 1
for i = 1, 600000 do
  x = (x * 16 + 7) % 999983
  local w = "w" .. tostring(x % 5000)
  if t[w] ~= nil then
    t[w] = t[w] + 1
  else
    t[w] = 1
  end
end

local words = 0
local total = 0
local most = 0
for w, c in pairs(t) do
  words = words + 1
  total = total + c
  if c > most then most = c end
end
print("wordcount " .. words .. " " .. total .. " " .. most)
