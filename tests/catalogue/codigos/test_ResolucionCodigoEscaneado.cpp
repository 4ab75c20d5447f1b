// A scanned GTIN finds its item under the spelling it was stored with: the
// 14-digit form of a 13-digit scan, or a 12-digit UPC scanned as an EAN.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "codigos/clsGTIN.h"
#include "codigos/ResolucionCodigoItem.h"

namespace {

class ResolucionEscaneoPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The departments' layer rules are not part of this database yet.
    if (!db_.ExisteTabla(QStringLiteral("Departamentos")))
      sql(QStringLiteral("CREATE TABLE Departamentos (idDepartamento VARCHAR(12) PRIMARY KEY, AplicaCapas SMALLINT, "
                         "AplicaCapasObligarEtiqueta SMALLINT)"));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, AplicaCapas, AplicaCapasObligarEtiqueta) VALUES ('GEN', 0, 0)"));
    if (!db_.ExisteTabla(QStringLiteral("ItemsUnidadesInvCapas")))
      sql(QStringLiteral("CREATE TABLE ItemsUnidadesInvCapas (idItem VARCHAR(20), idUnidad VARCHAR(12), Inv "
                         "VARCHAR(12), ItemCapaCodigo VARCHAR(20), CapaBarcode VARCHAR(40))"));
    sql(QStringLiteral("INSERT INTO Items (idItem, idDepartamento, Oculto) VALUES ('04006381333931', 'GEN', 0), "
                       "('A1', 'GEN', 0)"));
    barcode(QStringLiteral("A1"), QStringLiteral("036000291452"));
    ResolucionCodigoItem::EstablecerFormasAlternas([](const QString& c) { return clsGTIN::FormasAlternas(c); });
  }
  void TearDown() override {
    ResolucionCodigoItem::EstablecerFormasAlternas({});
    PruebaCatalogo::TearDown();
  }
  QString resolver(const QString& codigo) {
    CodigoItemResuelto r;
    r.Codigo = codigo;
    ResolucionCodigoItem::ResolverCodigoItem(r, QStringLiteral("DEF"), nullptr, false, false, &db_);
    return r.Encontrado ? r.Codigo : QString();
  }
};

TEST_P(ResolucionEscaneoPrueba, FormasDeUnMismoCodigo) {
  const std::pair<const char*, const char*> casos[] = {
      {"4006381333931", "04006381333931"},  // item code stored with 14 digits
      {"04006381333931", "04006381333931"},
      {"0036000291452", "A1"},              // UPC barcode, scanned as EAN-13
      {"00036000291452", "A1"},
      {"036000291452", "A1"},
  };
  for (const auto& [escaneado, item] : casos)
    EXPECT_EQ(resolver(QString::fromLatin1(escaneado)), QString::fromLatin1(item)) << escaneado;
}

VELMORA_EN_CADA_MOTOR(ResolucionEscaneoPrueba);

}  // namespace
