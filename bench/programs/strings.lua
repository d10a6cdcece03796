-- String building and searching: concatenation, tostring, find, sub, #, byte.
local acc = 0
for i = 1, 100000 do
  local s = ""
  for j = 0, 9 do
    s = s .. tostring(i + j) .. ","
  end
  local p = string.find(s, "," .. tostring(i + 7) .. ",", 1, true) or 0
  acc = (acc + p + #s + string.byte(string.sub(s, 2, 2))) % 1000003
end
print("strings " .. acc)
