#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

// Fetches one sheet of an online spreadsheet as CSV text.
class CSVDownloader {
public:
    using Completed = std::function<void(std::optional<std::string>)>;

    static constexpr double TimeoutSeconds = 30;
    static constexpr std::size_t MaxBytes = 8 * 1024 * 1024;

    // The spreadsheet service: scheme and host (and port) only, e.g. "https://sheets.example".
    inline static std::string baseAddress;

    // A routine for the caller to run: one frame later it requests the sheet and calls back with
    // the text, or with nothing when no sheet arrived (network error, error status, bad address).
    static engine::Routine DownloadData(std::string documentId, std::int32_t internalSheetID, Completed onCompleted);

    // The request address, or nothing (with the reason) when the base address is not a bare
    // http or https origin or the document id is empty. The id is percent-encoded, so it can
    // only ever fill its own path segment.
    static std::optional<std::string> RequestAddress(std::string_view base, std::string_view documentId,
                                                     std::int32_t internalSheetID, std::string& why);
    static std::string PercentEncode(std::string_view text);
};
