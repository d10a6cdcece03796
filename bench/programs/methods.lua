-- Method calls on class instances, with one overridden method.
local Shape = {}
Shape.__index = Shape

function Shape.new(aw, ah)
  return setmetatable({w = aw, h = ah}, Shape)
end

function Shape:area()
  return self.w * self.h
end

function Shape:perimeter()
  return 2 * (self.w + self.h)
end

function Shape:grow(d)
  self.w = self.w + d
  if self.w > 1000 then self.w = 3 end
end

local Triangle = setmetatable({}, {__index = Shape})
Triangle.__index = Triangle

function Triangle.new(aw, ah)
  return setmetatable({w = aw, h = ah}, Triangle)
end

function Triangle:area()
  return (self.w * self.h) // 2
end

local a = Shape.new(3, 4)
local b = Triangle.new(6, 5)
local acc = 0
for i = 1, 1000000 do
  a:grow(1)
  b:grow(2)
  acc = (acc + a:area() + b:area() + b:perimeter()) % 1000003
end

print("methods " .. acc .. " " .. a.w .. " " .. b.w)
