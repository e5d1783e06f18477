-- Function calls with two to four numeric and string parameters and locals.
local function mix(a, b, c)
  local t, u
  t = a * 2 + b
  u = t - c
  return u
end
local function clip(s, n)
  local r
  r = string.sub(s, 1, n)
  return r
end
local function add4(a, b, c, d)
  local s
  s = a + b + c + d
  return s % 1000
end
local function join(a, b, n)
  local m
  m = #a + n
  return string.sub(a .. b, 1, m)
end
local total = 0
local chars = 0
for i = 1, 600000 do
  total = total + mix(i, 3, 7)
  total = (total + add4(i, 1, 2, 3)) % 1000000
  chars = chars + #clip("benchmark", i % 9 + 1)
  chars = chars + #join("ab", "cdef", i % 4)
end
print("calls " .. total .. " " .. chars)
