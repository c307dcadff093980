#pragma once

// Settings asset of the tray; it has no fields yet.
struct TrayMatchSettings {};
