-- Recursive calls with three arguments: the Takeuchi function.
local function tak(x, y, z)
  if y < x then return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y)) end
  return z
end

print("tak " .. tak(26, 18, 9))
