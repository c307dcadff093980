#pragma once
#include <string>
#include <vector>

#include "engine/device/Application.h"

namespace engine {

// Records the links opened and the quit requests, for tests; opens nothing.
class RecordingApplication : public Application {
public:
    const std::vector<std::string>& OpenedUrls() const { return urls; }
    int QuitCount() const { return quits; }

    static RecordingApplication& Current();

protected:
    bool Open(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    void OnQuit() override { ++quits; }

private:
    std::vector<std::string> urls;
    int quits = 0;
};

}  // namespace engine
