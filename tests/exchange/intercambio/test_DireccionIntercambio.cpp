// The address of the post: https when no scheme is typed, http only as
// typed, the port only when it is not the usual one, and the servers that
// name no host refused.
#include <gtest/gtest.h>

#include "intercambio/DireccionIntercambio.h"

namespace {

// Builds the address of the post from a typed server and a port, and compares it with the full
// text expected. Refused servers come back as an invalid URL, which the loop turns into an empty
// text so that one column serves both outcomes. The last two checks tell a plain http address from
// an https one.
TEST(DireccionIntercambio, LaDireccionDeLaPublicacion) {
  // Port 80 is left out even under https, as are 443 and 0, while 8080 is written. A port typed
  // with the server wins over the argument: 9443 stays although 8080 is passed. Port 70000 is
  // refused, being above 65535.
  const struct {
    const char* servidor;
    int puerto;
    const char* direccion;  // empty: refused
  } casos[] = {
      {"nube.example.com", 80, "https://nube.example.com/reportar/velmora.aspx"},
      {"nube.example.com", 8080, "https://nube.example.com:8080/reportar/velmora.aspx"},
      {"nube.example.com", 443, "https://nube.example.com/reportar/velmora.aspx"},
      {"nube.example.com", 0, "https://nube.example.com/reportar/velmora.aspx"},
      {" nube.example.com/ ", 80, "https://nube.example.com/reportar/velmora.aspx"},
      {"http://nube.example.com", 80, "http://nube.example.com/reportar/velmora.aspx"},
      {"http://nube.example.com", 8080, "http://nube.example.com:8080/reportar/velmora.aspx"},
      {"HTTPS://Nube.Example.com", 80, "https://nube.example.com/reportar/velmora.aspx"},
      {"https://nube.example.com:9443", 8080, "https://nube.example.com:9443/reportar/velmora.aspx"},
      {"192.168.1.10", 8080, "https://192.168.1.10:8080/reportar/velmora.aspx"},
      {"", 80, ""},
      {"   ", 80, ""},
      {"nube example", 80, ""},
      {"ftp://nube.example.com", 80, ""},
      {"nube.example.com/otra/pagina", 80, ""},
      {"nube.example.com?x=1", 80, ""},
      {"usuario:clave@nube.example.com", 80, ""},
      {"nube.example.com", 70000, ""},
  };
  for (const auto& c : casos) {
    const QUrl u = DireccionIntercambio::Publicacion(QString::fromUtf8(c.servidor), c.puerto);
    EXPECT_EQ(u.isValid() ? u.toString() : QString(), QString::fromUtf8(c.direccion)) << c.servidor << " " << c.puerto;
  }
  // The scheme decides: a typed http counts as insecure, and a bare host does not because it
  // becomes https.
  EXPECT_TRUE(DireccionIntercambio::EsInsegura(DireccionIntercambio::Publicacion(QStringLiteral("http://a.b"), 80)));
  EXPECT_FALSE(DireccionIntercambio::EsInsegura(DireccionIntercambio::Publicacion(QStringLiteral("a.b"), 80)));
}

}  // namespace
