// SPDX-License-Identifier: GPL-3.0-or-later
// A build without Google Highway: the scalar loops are the one path.
#include "kernels.h"
#include "kernels_scalar.h"

namespace kubalia::kernels {
namespace {

constexpr SimdPath kOnly[] = {kScalarPath};

} // namespace

std::span<const SimdPath> availablePaths()
{
    return kOnly;
}

const Table& tableFor(SimdPath)
{
    return scalar::kTable;
}

const char* nameOf(SimdPath path)
{
    return path == kScalarPath ? "scalar" : "?";
}

} // namespace kubalia::kernels
