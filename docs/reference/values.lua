---@meta
-- The value types: plain tables with operators, made in src/script/binding/prelude.cpp. Wherever a
-- function takes one, a table of its parts does too. This file is written by hand.

---A point or direction in a plane.
---@class Vector2
---@field x number
---@field y number
---@operator add(Vector2): Vector2
---@operator sub(Vector2): Vector2
---@operator unm: Vector2
---@operator mul(number|Vector2): Vector2
---@operator div(number): Vector2
---@overload fun(x: number?, y: number?): Vector2
Vector2 = {}

---A part that is left out is 0.
---@param x number?
---@param y number?
---@return Vector2
function Vector2.New(x, y) end

---@param p Vector2
---@param q Vector2
---@return number
function Vector2.Distance(p, q) end

---@param p Vector2
---@param q Vector2
---@return number
function Vector2.Dot(p, q) end

---@return number
function Vector2:Length() end

---Part by part, with `t` held between 0 and 1.
---@param p Vector2
---@param q Vector2
---@param t number
---@return Vector2
function Vector2.Lerp(p, q, t) end

---Of length 1; zero when it is too short to have a direction.
---@return Vector2
function Vector2:Normalized() end

---A point or direction in space.
---@class Vector3
---@field x number
---@field y number
---@field z number
---@operator add(Vector3): Vector3
---@operator sub(Vector3): Vector3
---@operator unm: Vector3
---@operator mul(number|Vector3): Vector3
---@operator div(number): Vector3
---@overload fun(x: number?, y: number?, z: number?): Vector3
Vector3 = {}

---A part that is left out is 0.
---@param x number?
---@param y number?
---@param z number?
---@return Vector3
function Vector3.New(x, y, z) end

---@param p Vector3
---@param q Vector3
---@return Vector3
function Vector3.Cross(p, q) end

---@param p Vector3
---@param q Vector3
---@return number
function Vector3.Distance(p, q) end

---@param p Vector3
---@param q Vector3
---@return number
function Vector3.Dot(p, q) end

---@return number
function Vector3:Length() end

---Part by part, with `t` held between 0 and 1.
---@param p Vector3
---@param q Vector3
---@param t number
---@return Vector3
function Vector3.Lerp(p, q, t) end

---Of length 1; zero when it is too short to have a direction.
---@return Vector3
function Vector3:Normalized() end

---Four numbers.
---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@operator add(Vector4): Vector4
---@operator sub(Vector4): Vector4
---@operator unm: Vector4
---@operator mul(number|Vector4): Vector4
---@operator div(number): Vector4
---@overload fun(x: number?, y: number?, z: number?, w: number?): Vector4
Vector4 = {}

---A part that is left out is 0.
---@param x number?
---@param y number?
---@param z number?
---@param w number?
---@return Vector4
function Vector4.New(x, y, z, w) end

---@param p Vector4
---@param q Vector4
---@return number
function Vector4.Distance(p, q) end

---@param p Vector4
---@param q Vector4
---@return number
function Vector4.Dot(p, q) end

---@return number
function Vector4:Length() end

---Part by part, with `t` held between 0 and 1.
---@param p Vector4
---@param q Vector4
---@param t number
---@return Vector4
function Vector4.Lerp(p, q, t) end

---Of length 1; zero when it is too short to have a direction.
---@return Vector4
function Vector4:Normalized() end

---A rotation. Times another: that one and then this one. Times a vector: the vector turned.
---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@operator add(Quaternion): Quaternion
---@operator sub(Quaternion): Quaternion
---@operator unm: Quaternion
---@operator mul(Quaternion): Quaternion
---@operator mul(Vector3): Vector3
---@operator div(number): Quaternion
---@overload fun(x: number?, y: number?, z: number?, w: number?): Quaternion
Quaternion = {}

---A part that is left out is 0, but `w` is 1.
---@param x number?
---@param y number?
---@param z number?
---@param w number?
---@return Quaternion
function Quaternion.New(x, y, z, w) end

---@param p Quaternion
---@param q Quaternion
---@return number
function Quaternion.Dot(p, q) end

---Part by part, with `t` held between 0 and 1.
---@param p Quaternion
---@param q Quaternion
---@param t number
---@return Quaternion
function Quaternion.Lerp(p, q, t) end

---Its parts go from 0 to 1. Wherever a function takes one, "#RRGGBB" or "#RRGGBBAA" does too.
---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@operator add(Color): Color
---@operator sub(Color): Color
---@operator unm: Color
---@operator mul(number|Color): Color
---@operator div(number): Color
---@overload fun(r: number?, g: number?, b: number?, a: number?): Color
Color = {}

---A part that is left out is 0, but `a` is 1.
---@param r number?
---@param g number?
---@param b number?
---@param a number?
---@return Color
function Color.New(r, g, b, a) end

---@param p Color
---@param q Color
---@return number
function Color.Dot(p, q) end

---Part by part, with `t` held between 0 and 1.
---@param p Color
---@param q Color
---@param t number
---@return Color
function Color.Lerp(p, q, t) end

---A rectangle, from its lowest corner.
---@class Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@operator add(Rect): Rect
---@operator sub(Rect): Rect
---@operator unm: Rect
---@operator mul(number|Rect): Rect
---@operator div(number): Rect
---@overload fun(x: number?, y: number?, width: number?, height: number?): Rect
Rect = {}

---A part that is left out is 0.
---@param x number?
---@param y number?
---@param width number?
---@param height number?
---@return Rect
function Rect.New(x, y, width, height) end

---@param p Rect
---@param q Rect
---@return number
function Rect.Dot(p, q) end

---Part by part, with `t` held between 0 and 1.
---@param p Rect
---@param q Rect
---@param t number
---@return Rect
function Rect.Lerp(p, q, t) end
