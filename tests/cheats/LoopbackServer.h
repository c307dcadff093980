/*
 * Answers HTTP requests on the local machine from a worker thread, so download tests can use real
 * sockets without a network. The constructor opens the listener and starts the worker, a test sets
 * the reply with Answer and reads what arrived with RequestLines, and the destructor wakes the
 * worker and joins it. The mutex guards the reply and the recorded lines, which both threads use.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cheats_test {

// A one-answer-per-connection HTTP server on 127.0.0.1 and a free port, for download tests.
// It records each request line and answers with the status and body set.
class LoopbackServer {
public:
    LoopbackServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname then reads back for Origin.
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, when the listener is already open, because Serve goes straight to accept.
        worker = std::thread([this] { Serve(); });
    }
    // The shutdown makes a blocked accept return with an error, which ends Serve; without it the
    // join would wait for another client.
    ~LoopbackServer() {
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        worker.join();
    }

    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The reply stays in force for all later connections until it is set again, so set it before
    // the request starts.
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex);
        answerStatus = status;
        answerBody = std::move(body);
    }
    std::vector<std::string> RequestLines() const {
        std::lock_guard lock(mutex);
        return requestLines;
    }

private:
    void Serve() {
        while (!stopping) {
            int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // One recv may bring only part of the request, so reading goes on until the blank line
            // that ends the headers, or until the client stops sending.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string reply;
            {
                // The lock covers recording and building the reply but not the sending, so a slow
                // client cannot hold up the test thread.
                std::lock_guard lock(mutex);
                requestLines.push_back(request.substr(0, request.find("\r\n")));
                reply = "HTTP/1.1 " + std::to_string(answerStatus) + " Status\r\nContent-Type: text/csv\r\n" +
                        "Content-Length: " + std::to_string(answerBody.size()) + "\r\nConnection: close\r\n\r\n" +
                        answerBody;
            }
            // send may take only part of a large reply, so it repeats from the first unsent byte.
            // MSG_NOSIGNAL turns a closed connection into an error result instead of a signal that
            // would end the process.
            for (std::size_t sent = 0; sent < reply.size();) {
                ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    int listener = -1;
    int port = 0;
    // Atomic because the worker reads it without taking the mutex.
    std::atomic<bool> stopping{false};
    // Mutable so that the const method RequestLines can lock it.
    mutable std::mutex mutex;
    int answerStatus = 200;
    std::string answerBody;
    std::vector<std::string> requestLines;
    std::thread worker;
};

}  // namespace cheats_test
