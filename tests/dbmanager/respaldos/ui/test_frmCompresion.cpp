// The zip window: it asks about an archive's comment before extracting,
// asks again for credentials after a wrong password, and tells a failure
// in its status line instead of hiding.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "ArchivoZip.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ui/frmCompresion.h"

// Packs a small file through the window, then runs the window again in extraction mode for four
// combinations of answers. The scripted messages answer the question about the comment, a callback
// hands over user and password, and each case compares the outcome with the file on disk and with
// how often each was asked. Packing has to succeed first, since all four cases read the one
// archive it leaves.
class VentanaCompresion : public PruebaConEntorno {
 protected:
  void SetUp() override {
    origen = entorno.ruta(QStringLiteral("Contenido.xml"));
    QFile f(origen);
    f.open(QIODevice::WriteOnly);
    f.write("<contenido/>");
  }
  // Packs origen through the window, as the callers do.
  bool comprimir(const QString& clave, const QString& comentario) {
    frmCompresion w;
    w.Origen(origen);
    w.Destino(zip);
    w.Password(clave);
    w.Comentario(comentario);
    w.Ejecutar();
    return w.Estado();
  }
  QString origen;
  QString zip = entorno.ruta(QStringLiteral("paquete.zip"));
  MensajesGuionados mensajes;
};

TEST_F(VentanaCompresion, ExtractionAsksAboutTheCommentAndRetriesWithCredentials) {
  ASSERT_TRUE(comprimir(QStringLiteral("AnaClave"), QStringLiteral("Velmora\r\nArchivo realizado por: Ana")));
  const QString carpeta = entorno.ruta(QStringLiteral("salida"));

  struct Caso {
    const char* nombre;
    int respuestaComentario;   // 0: not asked
    bool sinConfirmar;
    const char* usuario;       // nullptr: the credentials are cancelled
    bool extraido;
  };
  for (const Caso& c : {Caso{"No to the comment", vb::No, false, "ana", false},
                        Caso{"credentials cancelled", vb::Yes, false, nullptr, false},
                        Caso{"user and password in any case", vb::Yes, false, "ANA", true},
                        Caso{"comment not asked", 0, true, "ana", true}}) {
    SCOPED_TRACE(c.nombre);
    // The third case leaves its extracted file behind; without this removal the fourth would find
    // it even if it wrote nothing.
    QFile::remove(carpeta + QStringLiteral("/Contenido.xml"));
    mensajes.limpiar();
    if (c.respuestaComentario) mensajes.responder(c.respuestaComentario);
    frmCompresion w;
    w.Zipping(false);
    w.Origen(QStringLiteral("Contenido.xml"));
    w.ExtraerARuta(carpeta);
    w.Destino(zip);
    w.SinConfirmarComentario(c.sinConfirmar);
    int pedidas = 0;
    w.EstablecerCredenciales([&](QString& u, QString& p) {
      ++pedidas;
      if (!c.usuario) return false;
      u = QString::fromLatin1(c.usuario);
      // The archive was packed with AnaClave. User and password match it joined in that order with
      // letter case ignored, so ANA with CLAVE opens it, and so does ana.
      p = QStringLiteral("CLAVE");
      return true;
    });
    QDir().mkpath(carpeta);
    w.Ejecutar();
    EXPECT_EQ(w.Estado(), c.extraido);
    EXPECT_EQ(QFileInfo::exists(carpeta + QStringLiteral("/Contenido.xml")), c.extraido);
    EXPECT_EQ(mensajes.preguntas().size(), c.respuestaComentario ? 1u : 0u);
    // The credentials come after the question about the comment, so a No leaves the count at 0. A
    // cancelled request counts 1 and is not repeated.
    EXPECT_EQ(pedidas, c.respuestaComentario == vb::No ? 0 : 1);
    if (!c.extraido) {
      EXPECT_TRUE(w.lblbEstado()->text().startsWith(QStringLiteral("Error al extraer archivo: ")))
          << w.lblbEstado()->text().toStdString();
      EXPECT_EQ(w.bCerrar()->text(), QStringLiteral("&Cerrar"));
    }
  }
}
