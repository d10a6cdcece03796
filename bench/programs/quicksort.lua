-- Quicksort: 300,000 pseudo-random numbers in a table, sorted in place by a recursive
-- quicksort (middle pivot); the checksum proves the order.
local function qsort(a, lo, hi)
  local p = a[(lo + hi) // 2]
  local i = lo
  local j = hi
  while i <= j do
    while a[i] < p do
      i = i + 1
    end
    while a[j] > p do
      j = j - 1
    end
    if i <= j then
      local t = a[i]
      a[i] = a[j]
      a[j] = t
      i = i + 1
      j = j - 1
    end
  end
  if lo < j then qsort(a, lo, j) end
  if i < hi then qsort(a, i, hi) end
end

local n = 300000
local a = {}
local x = 12345
for i = 1, n do
  x = (x * 16 + 7) % 999983
  a[#a + 1] = x
end

qsort(a, 1, n)

local bad = 0
local acc = 0
for i = 1, n do
  if i < n then
    if a[i] > a[i + 1] then bad = bad + 1 end
  end
  acc = (acc + (a[i] % 1000) * (i % 1000)) % 1000003
end
print("quicksort " .. acc .. " " .. bad .. " " .. a[1] .. " " .. a[n])
