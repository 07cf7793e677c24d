// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start picture of Kubalia: a hand has just thrown four dice onto a blue
// table. Two dice are still in the air, two have landed.
// Units are centimetres; the table top is the plane y = 0.
// Rendered at 320 x 240 by render.sh beside this file.

#version 3.7;

global_settings {
    assumed_gamma 1.0
    max_trace_level 6
}

// ---------------------------------------------------------------- camera

camera {
    perspective
    location <-2, 27, -29>
    look_at  <0.5, 2.5, 1.5>
    right    x * 4 / 3
    angle    48
    // A little depth of field, focused on the dice, as a real camera this
    // close to a table would give.
    aperture 0.7
    blur_samples 12, 48
    confidence 0.9
    variance 1 / 512
    focal_point <-3, 2, -1>
}

// ---------------------------------------------------------------- lights

// A large soft window light from the upper left gives the gentle shadows of
// a classroom photograph. It comes slightly from behind so that the shadows
// fall a little towards the camera: the gap between a flying die and its
// shadow is what tells the eye that the die is in the air.
light_source {
    <-55, 60, 12>
    color rgb <1.0, 0.97, 0.92> * 1.1
    area_light <10, 0, 0>, <0, 0, 10>, 5, 5
    adaptive 1
    jitter
    circular
    orient
}

// Weak fill from behind the camera so the shadow sides are not black.
light_source {
    <10, 40, -60>
    color rgb <0.75, 0.8, 0.9> * 0.4
    shadowless
}

// ---------------------------------------------------------------- table

// A painted blue table top. A faint grain in the normal and a little gloss
// keep it from looking like a flat computer colour. The table ends far
// behind the dice so that its back edge and the dark floor below give the
// picture some depth.
#declare TableBlue = texture {
    pigment {
        granite
        color_map {
            [0.0 color rgb <0.045, 0.14, 0.44>]
            [0.5 color rgb <0.055, 0.17, 0.50>]
            [1.0 color rgb <0.040, 0.13, 0.41>]
        }
        scale 0.6
    }
    normal { granite 0.06 scale 0.25 }
    finish {
        ambient 0
        diffuse 0.8
        specular 0.25
        roughness 0.03
        reflection { 0.04 }
    }
}

union {
    box { <-200, -3, -200>, <200, -0.4, 26> }
    box { <-200, -0.4, -200>, <200, 0, 25.6> }
    cylinder { <-200, -0.4, 25.6>, <200, -0.4, 25.6>, 0.4 }
    texture { TableBlue }
    // Not square to the camera: a slanted edge looks less staged.
    rotate -9 * y
}

// The floor beneath, dark boards far below the table top.
plane {
    y, -76
    pigment {
        gradient x
        color_map {
            [0.00 color rgb <0.075, 0.055, 0.040>]
            [0.96 color rgb <0.095, 0.070, 0.050>]
            [1.00 color rgb <0.030, 0.022, 0.016>]
        }
        scale 14
    }
    finish { ambient 0 diffuse 0.6 specular 0.1 roughness 0.05 }
    rotate -9 * y
}

// The room behind the table, dim and out of the way.
sky_sphere {
    pigment { gradient y color_map { [0 color rgb 0.12] [1 color rgb 0.25] } }
}

// ---------------------------------------------------------------- dice

#declare DieIvory = texture {
    pigment { color rgb <0.97, 0.94, 0.84> }
    finish {
        ambient 0
        diffuse 0.75
        specular 0.45
        roughness 0.012
        reflection { 0.03 }
    }
}

#declare PipBlack = texture {
    pigment { color rgb 0.015 }
    finish { ambient 0 diffuse 0.4 specular 0.3 roughness 0.02 }
}

#declare PipOffset = 0.5;    // distance of the corner pips from the face centre
#declare PipRadius = 0.21;   // radius of the sphere that scoops one pip out
#declare PipDepth  = 0.12;   // how far that sphere's centre sits outside the face

// One pip hollow on the +y face of a die of half-size 1, at <u, v> on it.
#macro Pip(U, V)
    sphere { <U, 1 + PipDepth, V>, PipRadius texture { PipBlack } }
#end

// All the pip hollows for the value N, laid out on the +y face.
#macro PipsOnTop(N)
    #local O = PipOffset;
    #switch (N)
        #case (1)
            Pip(0, 0)
        #break
        #case (2)
            Pip(-O, -O) Pip(O, O)
        #break
        #case (3)
            Pip(-O, -O) Pip(0, 0) Pip(O, O)
        #break
        #case (4)
            Pip(-O, -O) Pip(-O, O) Pip(O, -O) Pip(O, O)
        #break
        #case (5)
            Pip(-O, -O) Pip(-O, O) Pip(O, -O) Pip(O, O) Pip(0, 0)
        #break
        #case (6)
            Pip(-O, -O) Pip(-O, 0) Pip(-O, O) Pip(O, -O) Pip(O, 0) Pip(O, O)
        #break
    #end
#end

// A die of half-size 1 centred on the origin. Opposite faces add up to 7,
// and 1, 2, 3 turn counter-clockwise round their common corner as on an
// ordinary Western die: +y 1, +x 2, +z 3 (POV-Ray's axes are left-handed,
// so this order is the counter-clockwise one), then -y 6, -x 5, -z 4.
#declare Die = difference {
    superellipsoid { <0.18, 0.18> texture { DieIvory } }
    union {
        PipsOnTop(1)
        union { PipsOnTop(6) rotate 180 * x }
        union { PipsOnTop(2) rotate -90 * z }
        union { PipsOnTop(5) rotate 90 * z }
        union { PipsOnTop(3) rotate 90 * x }
        union { PipsOnTop(4) rotate -90 * x }
    }
}

// Dice are 2.3 cm across, the big ones that are handed round in class.
#declare DieScale = 1.15;

// A die resting on the table: its centre is one half-size above the top.
#macro RestingDie(X, Z, Spin, Tilt)
    object { Die rotate Tilt rotate Spin * y scale DieScale translate <X, DieScale, Z> }
#end

// Two on the table ...
RestingDie(-10.0, -4.2, 27, <0, 0, 0>)             // shows 1 on top
RestingDie(-6.4,  1.6, -38, <90, 0, 0>)            // shows 4 on top
// ... one about to land, tumbling low over the table ...
object { Die rotate <0, 0, -90> rotate <30, 0, 0> rotate 55 * y scale DieScale translate <-2.6, 3.2, -4.4> }
// ... and one still falling out of the hand.
object { Die rotate <35, 20, -25> scale DieScale translate <2.6, 6.6, -1.6> }

// ---------------------------------------------------------------- hand

#declare Skin = texture {
    pigment { color rgb <0.86, 0.58, 0.44> }
    normal  { granite 0.04 scale 0.08 }
    finish  {
        ambient 0
        diffuse 0.8
        brilliance 0.9
        specular 0.12
        roughness 0.06
    }
}

#declare Nail = texture {
    pigment { color rgb <0.93, 0.70, 0.62> }
    finish  { ambient 0 diffuse 0.75 specular 0.35 roughness 0.015 }
}

// A finger as a tapering tube through its joints, from the knuckle K,
// pointing along the angle Yaw (degrees about y, 0 = along -x) and curling
// down by Curl degrees at each joint. L is its length, R its thickness at the
// knuckle. The nail sits on the back of the last segment.
#macro Finger(K, Yaw, Curl, L, R)
    #local L1 = L * 0.45;
    #local L2 = L * 0.30;
    #local L3 = L * 0.25;
    #local D1 = vrotate(vrotate(<-1, 0, 0>, <0, 0, Curl * 0.5>), <0, Yaw, 0>);
    #local D2 = vrotate(vrotate(<-1, 0, 0>, <0, 0, Curl * 1.5>), <0, Yaw, 0>);
    #local D3 = vrotate(vrotate(<-1, 0, 0>, <0, 0, Curl * 2.5>), <0, Yaw, 0>);
    #local P1 = K + D1 * L1;
    #local P2 = P1 + D2 * L2;
    #local P3 = P2 + D3 * (L3 - R * 0.72);
    // The sweep starts back inside the palm along the finger's own bone, so
    // the back of the hand shows the faint ridges that run to each knuckle.
    #local B = K + vrotate(<2.8, -0.25, 0>, <0, Yaw * 0.5, 0>);
    #local U3 = vrotate(vrotate(<0, 1, 0>, <0, 0, Curl * 2.5>), <0, Yaw, 0>);
    union {
        sphere_sweep {
            linear_spline 5,
            B,  R * 0.95,
            K,  R,
            P1, R * 0.88,
            P2, R * 0.80,
            P3, R * 0.72
            texture { Skin }
        }
        // The nail: a thin lens laid on the back of the last segment.
        sphere {
            0, 1
            scale <R * 0.55, R * 0.16, R * 0.48>
            rotate <0, 0, Curl * 2.5>
            rotate <0, Yaw, 0>
            translate P3 - D3 * R * 0.50 + U3 * R * 0.80
            texture { Nail }
            // The raised rim would throw a hard dark line onto the tip.
            no_shadow
        }
    }
#end

// A right hand, palm down, fingers pointing along -x and the wrist at the
// origin; the thumb is then on the -z side, towards the camera. It is
// built open with the fingers spread, as just after letting dice go.
#declare Hand = union {
    // Palm and back of the hand, blended with the wrist so there is no seam.
    blob {
        threshold 0.55
        cylinder { <-1.0, 0, -2.3>, <-7.4, 0, -2.6>, 2.3, 1 }
        cylinder { <-1.0, 0, -0.8>, <-7.8, 0, -0.9>, 2.3, 1 }
        cylinder { <-1.0, 0,  0.8>, <-7.6, 0,  0.9>, 2.3, 1 }
        cylinder { <-1.0, 0,  2.2>, <-7.0, 0,  2.6>, 2.2, 1 }
        // The ball of the thumb under the palm.
        sphere   { <-2.6, -0.5, -2.6>, 2.6, 0.8 }
        // Wrist and forearm, leaving the picture on the right.
        cylinder { < 0.5, 0, 0>, <20, 0.6, 0.4>, 4.3, 1.1 scale <1, 0.82, 1> }
        scale <1, 0.72, 1>
        texture { Skin }
    }
    //      knuckle               yaw  curl length radius
    Finger(<-7.6,  0.15, -2.55>, -14, 10,   7.2,  0.88)  // index
    Finger(<-8.0,  0.20, -0.85>,  -4, 11,   7.9,  0.90)  // middle
    Finger(<-7.8,  0.15,  0.90>,   6, 12,   7.4,  0.85)  // ring
    Finger(<-7.0,  0.05,  2.55>,  17, 14,   5.9,  0.76)  // little
    // The thumb leaves the side of the palm, reaching forward and out.
    union {
        sphere_sweep {
            linear_spline 4,
            <-1.8, -0.5, -2.8>, 1.20,
            <-4.0, -0.8, -4.9>, 1.05,
            <-5.4, -0.9, -6.5>, 0.95,
            <-6.3, -0.9, -7.7>, 0.82
            texture { Skin }
        }
        // Palm down, the thumb nail looks outwards and up, towards the
        // camera, so it is laid on that side of the tip.
        #local TD = vnormalize(<-6.3, -0.9, -7.7> - <-5.4, -0.9, -6.5>);
        #local TN = vnormalize(vnormalize(vcross(TD, y)) * 0.6 + y * 0.8);
        #local TW = vcross(TD, TN);
        #local TC = <-6.3, -0.9, -7.7> - TD * 0.36 + TN * 0.76;
        sphere {
            0, 1
            scale <0.52, 0.13, 0.42>
            matrix < TD.x, TD.y, TD.z,
                     TN.x, TN.y, TN.z,
                     TW.x, TW.y, TW.z,
                     TC.x, TC.y, TC.z >
            texture { Nail }
            no_shadow
        }
    }
}

// Placed at the right edge, held above the table, turned a little towards
// the camera and rolled so that the thumb side dips, as a hand does when it
// opens to let dice fall.
object {
    Hand
    rotate <-18, 0, 6>
    rotate <0, 16, 0>
    translate <14.5, 8.2, 1.8>
}
