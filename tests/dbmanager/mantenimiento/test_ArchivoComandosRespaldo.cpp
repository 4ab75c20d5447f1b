// Backup command files: which connection and what they order, and that
// anything else orders nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ArchivoComandosRespaldo.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IRespaldoAutomatico.h"
#include "InstalacionTemporal.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelDBCnxManager.h"

namespace {

// Writes command files into a temporary folder, has ArchivoComandosRespaldo::Leer read them
// against a list of two connections, and checks the order that comes out. The text is built in
// layers: some fields are enciphered, all are joined by spaces, and the whole is enciphered again
// or sealed, so a test can spoil one layer and leave the rest good. The last test enters through
// clsZelDBCnxManager, with a recording IRespaldoAutomatico to receive the orders; its connections
// come from the shared EstadoDBCnxManager, whose list is put back afterwards.
QString cifrar(const QString& t) { return clsEncriptor().Encrypt(t); }

typeConexion conexion(const QString& nombre, const QString& catalogo) {
  typeConexion c;
  c.Nombre = nombre;
  c.Catalogo = catalogo;
  c.CadenaConexion = QStringLiteral("Provider=QMYSQL;Server=s;Database=") + catalogo;
  return c;
}

class ComandosRespaldo : public ::testing::Test {
 protected:
  // The counter gives each call its own name (orden1, orden2 and so on), so one test can hold
  // several files. The file is closed as f goes out of scope, so the text is on disk before the
  // caller reads it.
  QString archivo(const QString& contenido) {
    const QString ruta = dir_.filePath(QStringLiteral("orden%1.velcmd").arg(++n_));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido.toUtf8());
    return ruta;
  }
  // Fields as the writer puts them, the whole then enciphered or sealed.
  QString viejo(const QString& tipo, int posicion, const QString& u, const QString& p, const QString& ok,
                const QString& err) {
    // Seven fields parted by single spaces. The order type and the zip path are enciphered one by
    // one; the position, the two password halves and the two notice flags go in as they are, so an
    // argument with a space in it would shift the fields after it.
    return QStringList{cifrar(tipo), cifrar(QStringLiteral("/r/Respaldo_1.zip")), QString::number(posicion), u, p, ok, err}
        .join(u' ');
  }

  EntornoTemporal entorno_;
  QTemporaryDir dir_;
  int n_ = 0;
  // Positions in a command file count from 1, so 2 means Oficina here and 3 is already past the
  // end.
  QList<typeConexion> lista_{conexion(QStringLiteral("Tienda"), QStringLiteral("tienda")),
                             conexion(QStringLiteral("Oficina"), QStringLiteral("oficina"))};
};

TEST_F(ComandosRespaldo, LaOrdenNombraSuConexionYSuClave) {
  // An old file: the position; the password is fields 4 and 5 joined.
  auto o = ArchivoComandosRespaldo::Leer(
      archivo(cifrar(viejo(QStringLiteral("0"), 2, QStringLiteral("Ana"), QStringLiteral("Clave"), QStringLiteral("0"),
                           QStringLiteral("1")))),
      lista_);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->Tipo, 0);
  EXPECT_EQ(o->Catalogo, QStringLiteral("oficina"));
  EXPECT_EQ(o->Archivo, QStringLiteral("/r/Respaldo_1.zip"));
  // The halves "Ana" and "Clave" come back as one password in lower case.
  EXPECT_EQ(o->Password, QStringLiteral("anaclave"));
  EXPECT_FALSE(o->AvisarRespaldoOK);
  EXPECT_TRUE(o->AvisarRespaldoError);
  EXPECT_FALSE(o->PermisoRestaurar);

  // A new, sealed file names its connection: the list was renumbered since
  // (Oficina is first now) and the position it still carries is not used.
  const QString nuevo = viejo(QStringLiteral("1"), 2, QStringLiteral("ana"), QStringLiteral("x"), QStringLiteral("1"),
                              QStringLiteral("1")) +
                        u' ' + cifrar(QStringLiteral("Oficina")) + u' ' + cifrar(QStringLiteral("oficina"));
  // After the swap position 2 is Tienda, so getting "oficina" below proves that the name decided.
  std::swap(lista_[0], lista_[1]);
  o = ArchivoComandosRespaldo::Leer(archivo(SecretosInstalacion::sellar(nuevo)), lista_);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->Tipo, 1);
  EXPECT_EQ(o->Catalogo, QStringLiteral("oficina"));
}

TEST_F(ComandosRespaldo, LoQueNoEsUnaOrdenNoOrdenaNada) {
  const QString bueno = viejo(QStringLiteral("0"), 1, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"),
                              QStringLiteral("1"));
  QString alterado = cifrar(bueno);
  // Picks a letter that differs from the one already there, so the text is changed whatever the
  // cipher produced.
  alterado[10] = alterado[10] == u'A' ? u'B' : u'A';
  const QString casos[] = {
      QString(),
      QStringLiteral("no es nada"),
      alterado,
      bueno,  // not enciphered
      cifrar(viejo(QStringLiteral("0"), 3, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"),
                   QStringLiteral("1"))),  // position 3 of two
      cifrar(viejo(QStringLiteral("x"), 1, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"),
                   QStringLiteral("1"))),  // operation not a number
      cifrar(bueno + QStringLiteral(" extra")),
      cifrar(bueno + u' ' + cifrar(QStringLiteral("Bodega")) + u' ' + cifrar(QString())),  // no such connection
  };
  // The eight-field case fits neither the seven-field nor the nine-field form, and the Bodega case
  // carries a valid position 1: an unknown name must not fall back to it.
  for (const QString& c : casos) EXPECT_FALSE(ArchivoComandosRespaldo::Leer(archivo(c), lista_)) << c.toStdString();
  EXPECT_FALSE(ArchivoComandosRespaldo::Leer(dir_.filePath(QStringLiteral("falta.velcmd")), lista_));
}

class RespaldoGrabado : public IRespaldoAutomatico {
 public:
  bool Ejecutar(const Orden& o) override {
    ordenes.append(o);
    return resultado;
  }
  QList<Orden> ordenes;
  bool resultado = false;

 private:
  // Declared last, so it is built after the list and the result it exposes to callers, and
  // destroyed before them.
  InstalacionTemporal<IRespaldoAutomatico> instalado_{*this};
};

TEST_F(ComandosRespaldo, ElResultadoEsElDeLaOperacion) {
  RespaldoGrabado respaldo;
  auto& estado = EstadoDBCnxManager::actual();
  const auto anterior = estado.Conexiones.Lista;
  estado.Conexiones.Lista = lista_;
  const QString ruta = archivo(cifrar(viejo(QStringLiteral("0"), 1, QStringLiteral("a"), QStringLiteral("b"),
                                            QStringLiteral("1"), QStringLiteral("1"))));
  clsZelDBCnxManager m;
  EXPECT_FALSE(m.RespaldoAutomatico(ruta));
  respaldo.resultado = true;
  EXPECT_TRUE(m.RespaldoAutomatico(ruta));
  // The double would still answer true here, so this false comes from the unreadable file; the
  // count of two orders below confirms that it was not called a third time.
  EXPECT_FALSE(m.RespaldoAutomatico(archivo(QStringLiteral("basura"))));
  // Put back before the ASSERT, which would leave the test at once on failure and pass this list
  // on to later tests.
  estado.Conexiones.Lista = anterior;
  ASSERT_EQ(respaldo.ordenes.size(), 2);
  EXPECT_EQ(respaldo.ordenes[0].Catalogo, QStringLiteral("tienda"));
}

}  // namespace
