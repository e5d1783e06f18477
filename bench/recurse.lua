-- Wide recursion (Takeuchi's function of three parameters) and deep
-- recursion (a chain of 500 nested calls, many times over).
local function tak(x, y, z)
  if y >= x then return z end
  return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
end
local function depth(n)
  if n == 0 then return 0 end
  return depth(n - 1) + 1
end
local deep = 0
for r = 1, 1000 do
  deep = deep + depth(500)
end
print("recurse " .. tak(24, 16, 8) .. " " .. deep)
