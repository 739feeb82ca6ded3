// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message a table operation fails with, or "(no error)" when it succeeds.
//   ErrorOf([&] { t.FieldNamed("caption"); }) -> "Field 'caption' not found"
#include "storage/table_error.h"

#include <functional>
#include <string>

namespace versewell::test {

inline std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TableError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace versewell::test
