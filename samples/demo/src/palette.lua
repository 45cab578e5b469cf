-- The demo's colours (Color4F tables).
return {
    sky    = { r = 0.16, g = 0.22, b = 0.38, a = 1 },
    ground = { r = 0.20, g = 0.16, b = 0.12, a = 1 },
    stone  = { r = 0.56, g = 0.58, b = 0.62, a = 1 },
    ember  = { r = 0.95, g = 0.55, b = 0.15, a = 1 },
}
