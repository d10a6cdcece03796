-- Text handling: a line of fields joined with commas, then taken apart again with find,
-- sub and tonumber; upper and a character compare on every field.
local acc = 0
for r = 1, 20000 do
  local s = ""
  for j = 1, 12 do
    s = s .. "f" .. tostring(r % 97 + j) .. ","
  end
  local p = 1
  while p <= #s do
    local q = string.find(s, ",", p, true)
    local w = string.upper(string.sub(s, p, q - 1))
    if string.sub(w, 1, 1) == "F" then acc = (acc + tonumber(string.sub(w, 2)) + #w) % 1000003 end
    p = q + 1
  end
end
print("text " .. acc)
