#pragma once
// The window definition of Form1: one table of controls per part of the window, built in
// this order (the order is the window's creation order, which the Edit menu relies on).

#include "platform/builder.h"

#include <span>

namespace forms {

using platform::ControlSpec;

std::span<const ControlSpec> constantsLayout();    // the hidden tag constants
std::span<const ControlSpec> pagesLayout();        // PageControl1 and its three pages
std::span<const ControlSpec> stringPageLayout();   // TabSheet1
std::span<const ControlSpec> linkPageLayout();     // TabSheet2
std::span<const ControlSpec> complexPageLayout();  // TabSheet3
std::span<const ControlSpec> workingFieldsLayout();  // the hidden PageControl2 and its fields

// Tab orders, each chained in the order given.
std::span<const char* const> stringPageTabOrder();
std::span<const char* const> linkPageTabOrder();
std::span<const char* const> complexPageTabOrder();

}  // namespace forms
