/*
 * Downloads a sheet without blocking the frame. DownloadData waits one frame, has RequestAddress
 * check and build the address, then polls the request once per frame. Bad addresses, network
 * errors and error statuses are logged and reach the same final callback as a success, but with no
 * text.
 */
#include "src/cheats/CSVDownloader.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/device/Http.h"

namespace {

bool IsBareOrigin(std::string_view base, std::string& why) {
    if (!engine::Http::IsAllowedUrl(base, &why)) return false;
    std::string_view rest = base.substr(base.find("://") + 3);
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    for (char c : rest) {
        const bool hostChar = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
                              c == '[' || c == ']';
        if (!hostChar) {
            why = "the spreadsheet service address must be a scheme and a host only";
            return false;
        }
    }
    return !rest.empty();
}

}  // namespace

std::string CSVDownloader::PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Where char is signed, bytes above 127 are negative; without the cast they would be
        // invalid for isalnum and would index outside hex.
        const auto c = static_cast<unsigned char>(ch);
        // Dots too: an id of ".." must not climb out of its segment.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '~') {
            out += ch;
        } else {
            // The high four bits give the first digit and the low four the second: '/' is 0x2F and
            // becomes "%2F".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> CSVDownloader::RequestAddress(std::string_view base, std::string_view documentId,
                                                         std::int32_t internalSheetID, std::string& why) {
    if (!IsBareOrigin(base, why)) return std::nullopt;
    if (documentId.empty()) {
        why = "no spreadsheet document id";
        return std::nullopt;
    }
    if (base.back() == '/') base.remove_suffix(1);
    return std::string(base) + "/spreadsheets/d/" + PercentEncode(documentId) +
           "/export?format=csv&gid=" + std::to_string(internalSheetID);
}

// The id and callback are taken by value because the routine outlives the call that creates it;
// references could dangle after the first wait.
engine::Routine CSVDownloader::DownloadData(std::string documentId, std::int32_t internalSheetID,
                                            Completed onCompleted) {
    co_await engine::NextFrame();
    std::optional<std::string> result;
    std::string why;
    std::optional<std::string> address = RequestAddress(baseAddress, documentId, internalSheetID, why);
    if (!address) {
        engine::Log::Error("...Download Error: " + why);
    } else {
        engine::Log::Info("Starting Download...");
        engine::HttpRequest request;
        request.url = *address;
        request.timeoutSeconds = TimeoutSeconds;
        request.maxBytes = MaxBytes;
        engine::Async<engine::HttpResponse> pending = engine::Http::GetAsync(request);
        while (!pending.IsDone()) co_await engine::NextFrame();
        const engine::HttpResponse response = pending.Result();
        if (!response.ok()) {
            engine::Log::Error("...Download Error: " + response.error);
        } else if (!response.isSuccess()) {
            // An error page is not the sheet.
            engine::Log::Error("...Download Error: HTTP " + std::to_string(response.status));
        } else {
            // An empty body from a successful reply is still a value, so the callback can tell an
            // empty sheet from a failed download.
            result = response.body;
        }
    }
    if (onCompleted) onCompleted(std::move(result));
}
