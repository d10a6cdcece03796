-- Objects in a table: 100 accounts, a million deposits and withdrawals through their
-- methods, one of them overridden by a subclass.
local Account = {}
Account.__index = Account

function Account.new(start)
  return setmetatable({balance = start, moves = 0}, Account)
end

function Account:deposit(v)
  self.balance = self.balance + v
  self.moves = self.moves + 1
end

function Account:withdraw(v)
  if v > self.balance then return 0 end
  self.balance = self.balance - v
  self.moves = self.moves + 1
  return v
end

local Savings = setmetatable({}, {__index = Account})
Savings.__index = Savings

function Savings.new(start)
  return setmetatable({balance = start, moves = 0}, Savings)
end

function Savings:deposit(v)
  self.balance = self.balance + v + 1
  self.moves = self.moves + 1
end

local accts = {}
for k = 1, 100 do
  if k % 3 == 0 then
    accts[#accts + 1] = Savings.new(k)
  else
    accts[#accts + 1] = Account.new(k)
  end
end

local x = 1
local got = 0
for i = 1, 1000000 do
  x = (x * 16 + 7) % 999983
  local a = accts[x % 100 + 1]
  if i % 2 == 0 then
    a:deposit(x % 50)
  else
    got = (got + a:withdraw(x % 70)) % 1000003
  end
end

local sum = 0
local moves = 0
for _, a in ipairs(accts) do
  sum = (sum + a.balance) % 1000003
  moves = moves + a.moves
end
print("accounts " .. got .. " " .. sum .. " " .. moves)
