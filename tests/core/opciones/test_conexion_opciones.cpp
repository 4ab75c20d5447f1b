// The connection the database object opens ends up in options 0 and 44,
// sealed: the password never reaches the registry files in clear.
#include <gtest/gtest.h>

#include <QDir>

#include "AyudaOpciones.h"
#include "IFuenteConexion.h"
#include "clsDB.h"
#include "opciones/clsOpcionManager.h"

namespace {
class FuenteUna : public IFuenteConexion {
 public:
  explicit FuenteUna(QString cadena) : cadena_(std::move(cadena)) {}
  void DatosCompania(const QString&, const QString&, bool, const QString&) override {}
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& Remota, bool, int,
                      int& Puntero) override {
    Nombre = QStringLiteral("local");
    Cadena = cadena_;
    Catalogo.clear();
    Remota = false;
    Puntero = 0;
    return true;
  }

 private:
  QString cadena_;
};
}  // namespace

TEST_F(PruebaOpciones, OpenedConnectionIsKeptSealedInTheOptionStore) {
  const QString cadena = QStringLiteral("Provider=QSQLITE;Data Source=%1;Password=Clave-Secreta-123")
                             .arg(QDir(entorno.ruta()).filePath(QStringLiteral("v.db")));
  FuenteUna fuente(cadena);
  clsDB db;
  db.EstablecerFuenteConexion(&fuente);
  {
    clsOpcionManager om(zel);
    db.EstablecerDestinoOpciones(&om);
    ASSERT_TRUE(db.AbrirDB(false));
    EXPECT_EQ(om.CadenaConexionDatabase(true), cadena);
  }
  EXPECT_FALSE(ayuda_opciones::archivosDelRegistro().contains("Clave-Secreta-123"));
  clsOpcionManager otra(zel);
  EXPECT_EQ(otra.CadenaConexionDatabase(true), cadena);
}
