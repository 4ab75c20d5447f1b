// What adding a line reads of the item master, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "lineas/ConsultasRenglonDB.h"
#include "lineas/InfoPresentacionRenglon.h"

namespace {

// Gives each test the same small item master. The rows are chosen so that every answer has a
// counterexample: REP is the only service, TEL the only item that needs serials, and COMBO is made
// of one item that needs them and one that does not.
class ConsultasRenglonesDB : public PruebaConEsquema {
 protected:
  // ASSERT_TRUE leaves only this helper. The calling test records the failure but goes on, so a
  // bad statement shows up first here, with its text and the engine's error.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // asked for here before the inserts touch the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The doubled quote is SQL escaping: the stored code is O'BRIEN, with one apostrophe.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, ClaseI, RequiereSeriales) VALUES "
                       "('COMBO', 'Combo', 0, 0, 0), ('REP', 'Reparación', 2, 1, 0), ('TEL', 'Teléfono', 0, 2, 1), "
                       "('CAB', 'Cable', 0, 0, 0), ('O''BRIEN', 'Comilla', 0, 1, 0)"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('COMBO', 'TEL', 2), "
                       "('COMBO', 'CAB', 1)"));
  }
};

TEST_P(ConsultasRenglonesDB, ClaseServicioYComponentesConSerial) {
  ConsultasRenglonDB c(db_);
  EXPECT_EQ(c.ClaseImpuestoItem(QStringLiteral("TEL")), 2);
  // The apostrophe must reach the engine as part of the value; class 1 proves that the row was
  // found, since a miss would give 0.
  EXPECT_EQ(c.ClaseImpuestoItem(QStringLiteral("O'BRIEN")), 1);
  // An unknown item answers 0, which is also the real class of CAB and COMBO, so 0 alone does not
  // tell a missing item.
  EXPECT_EQ(c.ClaseImpuestoItem(QStringLiteral("NOEXISTE")), 0);
  EXPECT_TRUE(c.EsServicio(QStringLiteral("REP")));
  EXPECT_FALSE(c.EsServicio(QStringLiteral("TEL")));
  // The whole text is compared as an item code. It matches none, so the answer is false even
  // though the table does hold a service, REP.
  EXPECT_FALSE(c.EsServicio(QStringLiteral("' OR 1=1 --")));
  const auto comp = c.ComponentesConSerial(QStringLiteral("COMBO"));
  // Fatal on purpose, because the next lines read comp[0]. CAB is left out as it needs no serials.
  ASSERT_EQ(comp.size(), 1u);
  EXPECT_EQ(comp[0].idItem, QStringLiteral("TEL"));
  EXPECT_EQ(comp[0].Cant, Monto(2));
  EXPECT_EQ(comp[0].Descripcion, QStringLiteral("Teléfono"));
  EXPECT_TRUE(c.ComponentesConSerial(QStringLiteral("TEL")).empty());
}

TEST_P(ConsultasRenglonesDB, SinDatosDeSerialesNiCostoNoHayCategoriaNiCosto) {
  ConsultasRenglonDB c(db_);
  // Both outputs start with the opposite of what is expected, so the checks pass only if the call
  // itself clears them.
  bool capturado = true;
  QString siguiente = QStringLiteral("x");
  EXPECT_EQ(c.CategoriaSerial(QStringLiteral("123"), capturado, siguiente), QString());
  EXPECT_FALSE(capturado);
  EXPECT_TRUE(siguiente.isEmpty());
  IConsultasRenglon::Costo costo;
  EXPECT_FALSE(c.CostoItem(QStringLiteral("NOEXISTE"), QStringLiteral("UND"), QString(), costo));
}

// A line in boxes tells its pieces; a line in pieces tells its packages.
TEST_P(ConsultasRenglonesDB, PresentacionYBultosDeLaUnidadDeLaLinea) {
  for (const char* u : {"UND", "CJ"})
    sql(QStringLiteral("INSERT INTO Unidades (idUnidad, NombreCompleto) VALUES ('%1', 'Nombre %1')").arg(u));
  // UND is the main unit with multiplier 1, and one CJ holds 12 of them.
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('CAB', 'UND', "
                     "1, 1), ('CAB', 'CJ', 0, 12)"));
  struct Caso {
    const char* unidad;
    const char* cant;
    bool presentacion;
    const char* piezas;
    const char* principal;
    bool bulto;
    qint32 bultos;
  };
  // A line of 2 CJ reports 12 pieces of UND per box and no packages. A line in UND reports
  // packages of 12, rounded up: 25 pieces need 3 and 24 need exactly 2.
  const Caso casos[] = {{"CJ", "2", true, "12", "UND", false, 0}, {"UND", "25", false, "1", "", true, 3},
                        {"UND", "24", false, "1", "", true, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.unidad) + " " + c.cant);
    LineaVenta l;
    l.idItem = QStringLiteral("CAB");
    l.idUnidad = QString::fromLatin1(c.unidad);
    l.Cant = *Monto::leerInvariante(QString::fromLatin1(c.cant));
    // A leftover from an earlier unit; the UND cases expect an empty text, so the refresh has to
    // overwrite it.
    l.InfoPresentacionUnidad = QStringLiteral("VIEJA");
    InfoPresentacionRenglon(db_).Refrescar(l);
    EXPECT_EQ(l.ContieneInfoPresentacion, c.presentacion);
    EXPECT_EQ(l.InfoPresentacionPzas, *Monto::leerInvariante(QString::fromLatin1(c.piezas)));
    EXPECT_EQ(l.InfoPresentacionUnidad, QString::fromLatin1(c.principal));
    EXPECT_EQ(l.InfoBulto.ContieneInfoBulto, c.bulto);
    EXPECT_EQ(l.InfoBulto.InfoBultoPzas, c.bultos);
    if (c.bulto) EXPECT_EQ(l.InfoBulto.InfoBultoTitulo, QStringLiteral("Nombre CJ"));
  }
}

// The tax class with the exempt flag: a known item sets the flag both ways;
// an unknown one is class 0 and leaves the caller's flag as it was.
TEST_P(ConsultasRenglonesDB, ClaseYExencionDelArticulo) {
  // The seed does not set Exento, so TEL is made the exempt item here.
  sql(QStringLiteral("UPDATE Items SET Exento = 1 WHERE idItem = 'TEL'"));
  // antes is the flag the caller holds before the call. TEL starts false and ends true, O'BRIEN
  // the reverse; NOEXISTE is tried from both values, since one alone could not tell "left alone"
  // from "always written".
  const struct Caso {
    const char* item;
    bool antes;
    qint32 clase;
    bool exento;
  } casos[] = {{"TEL", false, 2, true},     {"O'BRIEN", true, 1, false}, {"NOEXISTE", true, 0, true},
               {"NOEXISTE", false, 0, false}, {"' OR 1=1 --", true, 0, true}};
  ConsultasRenglonDB c(db_);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.item);
    bool exento = k.antes;
    EXPECT_EQ(c.ClaseImpuestoItem(QString::fromLatin1(k.item), exento), k.clase);
    EXPECT_EQ(exento, k.exento);
  }
}

VELMORA_EN_CADA_MOTOR(ConsultasRenglonesDB);

}  // namespace
