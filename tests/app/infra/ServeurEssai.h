// A loopback HTTP server for the client's tests: answers each connection with the next canned
// response and records the requests. Bounded: it stops after its responses or when destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ql::essais {

class TServeurHttpEssai {
 public:
  explicit TServeurHttpEssai(std::vector<std::string> reponses) : FReponses(std::move(reponses)) {
    FEcoute = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &l);
    FPort = ntohs(a.sin_port);
    listen(FEcoute, 4);
    FThread = std::thread([this] { Servir(); });
  }
  ~TServeurHttpEssai() {
    FArret = true;
    FThread.join();
    close(FEcoute);
  }
  int Port() const { return FPort; }
  std::vector<std::string> Requetes;  // read after the client's call returned

 private:
  void Servir() {
    for (const std::string& reponse : FReponses) {
      pollfd p{FEcoute, POLLIN, 0};
      int n = 0;
      while (!FArret && (n = poll(&p, 1, 100)) == 0) {
      }
      if (FArret || n < 0) return;
      const int c = accept(FEcoute, nullptr, nullptr);
      if (c < 0) return;
      std::string requete;
      char tampon[4096];
      while (requete.find("\r\n\r\n") == std::string::npos) {
        const ssize_t r = recv(c, tampon, sizeof tampon, 0);
        if (r <= 0) break;
        requete.append(tampon, static_cast<std::size_t>(r));
      }
      // The body too, so that closing never resets a connection with unread data.
      const std::size_t finEntetes = requete.find("\r\n\r\n");
      const std::size_t cl = requete.find("Content-Length: ");
      if (finEntetes != std::string::npos && cl != std::string::npos && cl < finEntetes) {
        const std::size_t attendu = finEntetes + 4 + std::stoul(requete.substr(cl + 16));
        while (requete.size() < attendu) {
          const ssize_t r = recv(c, tampon, sizeof tampon, 0);
          if (r <= 0) break;
          requete.append(tampon, static_cast<std::size_t>(r));
        }
      }
      Requetes.push_back(requete);
      send(c, reponse.data(), reponse.size(), MSG_NOSIGNAL);
      shutdown(c, SHUT_WR);
      close(c);
    }
  }
  std::vector<std::string> FReponses;
  int FEcoute = -1;
  int FPort = 0;
  std::atomic<bool> FArret{false};
  std::thread FThread;
};

inline std::string Reponse(const std::string& statut, const std::string& corps,
                           const std::string& entetes = "") {
  return "HTTP/1.1 " + statut + "\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n" +
         entetes + "Connection: close\r\n\r\n" + corps;
}

}  // namespace ql::essais
