// The company context of a posted document, prices rounded to their list,
// an item's tax data and the publication of menu-board changes (the stamp
// and the file the boards watch), on each engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "contexto/ContextoCompaniaDocumento.h"
#include "contexto/DatosPreciosImpuestos.h"
#include "contexto/PublicacionMenuboardVenta.h"
#include "precios/PublicacionMenuboard.h"

namespace {

// Checks four sales helpers against a real test schema, with the surrounding services replaced by
// doubles. The fixture installs a fake company session and a fake server clock in the service
// registry before each test and withdraws them afterwards. Tests steer these doubles through their
// public fields, seed rows with plain SQL, then compare what the helpers return, store or write to
// disk. Scripted message answers stand in for the user where a publication asks first.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class CompaniaSesion : public ServiciosCompania {
 public:
  QString elegida;  // empty: the user cancels
  QString sedeElegida, invElegido;
  QString propuesta, fija;
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("EMP");
    d.idCompaniaSede = QStringLiteral("SEDE1");
    d.Inv = QStringLiteral("INV1");
    return d;
  }
  // Notes the branch it was handed before overwriting anything, so a test can see what was
  // proposed. On a cancel it returns an empty company and leaves the branch and inventory
  // arguments as they came in; the empty inventory that the cancelled case expects therefore has
  // to come from the caller.
  QString SeleccionarCompaniaInventario(bool& seAcepto, bool, bool, const QString& companiaFija, QString& codigoSede,
                                        QString& inventario, const QString&) override {
    propuesta = codigoSede;
    fija = companiaFija;
    seAcepto = !elegida.isEmpty();
    if (!seAcepto) return {};
    codigoSede = sedeElegida;
    inventario = invElegido;
    return elegida;
  }
};

class RelojServidor : public ServiciosSeguridad {
 public:
  QDateTime ahora;
  QDateTime FechaHoraServidor(bool) override { return ahora; }
};

}  // namespace

class ContextoVentaPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skipped or failed base setup ends here, before the doubles are registered. GoogleTest
    // still runs TearDown in that case, so the withdrawals there can meet services that were not
    // installed.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosCompania>(compania_);
    RegistroServicios::Instalar<ServiciosSeguridad>(reloj_);
    // The 41 seconds are deliberate input: the stamp expected from this time ends at the minute,
    // 202602010905.
    reloj_->ahora = QDateTime(QDate(2026, 2, 1), QTime(9, 5, 41));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  // A failed assertion returns from this helper only; the test is marked as failed but its next
  // statement still runs.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString();
  }
  // Gives "(none)" when the variable cannot be read, which keeps "never stamped" apart from a
  // stored empty text.
  QString mbact() {
    qint32 tipo = 0, largo = 0;
    QString v;
    return db_.Get_Variable(QStringLiteral("MBACT"), tipo, v, largo) ? v : QStringLiteral("(none)");
  }
  std::shared_ptr<CompaniaSesion> compania_ = std::make_shared<CompaniaSesion>();
  std::shared_ptr<RelojServidor> reloj_ = std::make_shared<RelojServidor>();
  MensajesGuionados mensajes_;
};

TEST_P(ContextoVentaPrueba, PricesRoundToTheirListsPrecisionHalvesToEven) {
  // Both %1 marks take the same number, so list L2 has precision 2, and so on from L0 to L4.
  for (int p : {0, 1, 2, 3, 4})
    sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion, PrecisionDec) VALUES ('L%1', 'x', %1)")
            .arg(p));
  struct Caso {
    const char* lista;
    const char* precio;
    const char* esperado;
  };
  // Ties go to the even digit: 10.125 falls to 10.12, while 10.135 rises to 10.14. Precision 0
  // returns 10.125 untouched instead of rounding it to 10, and so does a list that is not found.
  // The code with a quote must simply match no list, not break the query.
  const Caso casos[] = {
      {"L2", "10.125", "10.12"},   {"L2", "10.135", "10.14"}, {"L1", "10.25", "10.2"},
      {"L3", "1.2346", "1.235"}, {"L3", "1.0005", "1"},     {"L0", "10.125", "10.125"},
      {"L4", "10.1255", "10.1255"}, {"NOEXISTE", "10.125", "10.125"}, {"L'2", "10.125", "10.125"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.lista) + " " + c.precio);
    EXPECT_EQ(DatosPreciosImpuestos::RedondearPrecioLista(db_, QString::fromLatin1(c.lista), m(c.precio)),
              m(c.esperado));
  }
}

TEST_P(ContextoVentaPrueba, AnExemptItemHasTaxClassZeroAndAnUnknownOneLeavesBothAsTheyWere) {
  sql(QStringLiteral("INSERT INTO Items (idItem, ClaseI, Exento) VALUES ('GRAV', 2, 0)"));
  sql(QStringLiteral("INSERT INTO Items (idItem, ClaseI, Exento) VALUES ('EXE', 3, 1)"));
  // Both start at values the first item must change, so the checks below prove that the call wrote
  // them.
  qint32 clase = -1;
  bool exento = true;
  ASSERT_TRUE(DatosPreciosImpuestos::DatosImpuestoItem(db_, QStringLiteral("GRAV"), clase, exento));
  EXPECT_EQ(clase, 2);
  EXPECT_FALSE(exento);
  ASSERT_TRUE(DatosPreciosImpuestos::DatosImpuestoItem(db_, QStringLiteral("EXE"), clase, exento));
  EXPECT_EQ(clase, 0);
  EXPECT_TRUE(exento);
  // 9 matches no stored class, so finding it again shows the failed lookup wrote nothing; the
  // exempt flag is still true from the item before.
  clase = 9;
  EXPECT_FALSE(DatosPreciosImpuestos::DatosImpuestoItem(db_, QStringLiteral("NOEXISTE"), clase, exento));
  EXPECT_EQ(clase, 9);
  EXPECT_TRUE(exento);
}

// A point's document takes the point's company, branch and inventory; an
// empty point, or an unknown one (found false), the session's; a choice
// the user cancels gives nothing, one made gives the chosen branch.
TEST_P(ContextoVentaPrueba, DocumentContextComesFromThePointTheSessionOrTheUsersChoice) {
  sql(QStringLiteral("INSERT INTO Inventarios (idInventario) VALUES ('INV2')"));
  sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'Otra')"));
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('OTRA', 'S2', 'INV2')"));
  // The point names only a company and a branch. INV2 can be reached only through the branch row
  // inserted above.
  sql(QStringLiteral("INSERT INTO Puntos (idPunto, idCompania, idSedeCompania) VALUES ('PTO', 'OTRA', 'S2')"));
  clsDB* base = &db_;
  bool encontrado = true;
  auto c = ContextoCompaniaDocumento::Determinar(false, base, {}, QStringLiteral("PTO"), encontrado);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(c.idCompania, "OTRA");
  EXPECT_EQ(c.idSedeCompania, "S2");
  EXPECT_EQ(c.Inv, "INV2");

  // Set back to true so that the false expected next can only come from this call.
  encontrado = true;
  c = ContextoCompaniaDocumento::Determinar(false, base, {}, QStringLiteral("NADA"), encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_EQ(c.idCompania, "EMP");
  EXPECT_EQ(c.idSedeCompania, "SEDE1");
  EXPECT_EQ(c.Inv, "INV1");

  encontrado = true;
  c = ContextoCompaniaDocumento::Determinar(false, base, {}, {}, encontrado);
  EXPECT_TRUE(encontrado) << "left as it was without a point";
  EXPECT_EQ(c.idCompania, "EMP");

  // A quote in a point's code is only a code.
  c = ContextoCompaniaDocumento::CompaniaSedeInvPunto(db_, QStringLiteral("PTO' OR '1'='1"), encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_TRUE(c.idCompania.isEmpty());

  // The selected company is still empty in the double, so this first call is a cancel. It also
  // shows that the fixed company reaches the dialog and that the session's branch is the one
  // proposed.
  clsDB* propia = nullptr;
  c = ContextoCompaniaDocumento::Determinar(true, propia, QStringLiteral("OTRA"), {}, encontrado);
  EXPECT_TRUE(c.idCompania.isEmpty());
  EXPECT_TRUE(c.Inv.isEmpty());
  EXPECT_EQ(compania_->fija, "OTRA");
  EXPECT_EQ(compania_->propuesta, "SEDE1");
  compania_->elegida = QStringLiteral("OTRA");
  compania_->sedeElegida = QStringLiteral("S2");
  compania_->invElegido = QStringLiteral("INV2");
  c = ContextoCompaniaDocumento::Determinar(true, propia, {}, {}, encontrado);
  EXPECT_EQ(c.idCompania, "OTRA");
  EXPECT_EQ(c.idSedeCompania, "S2");
  EXPECT_EQ(c.Inv, "INV2");
}

TEST_P(ContextoVentaPrueba, PublishingAsksFirstStampsTheServersTimeAndReplacesTheBoardsFile) {
  EXPECT_EQ(PublicacionMenuboard::Sello(QDateTime(QDate(2026, 2, 1), QTime(9, 5))), "202602010905");
  QString razon;
  // Answering no still counts as success: the call returns true, but no stamp is stored.
  mensajes_.responder(vb::No);
  ASSERT_TRUE(PublicacionMenuboardVenta::Publicar(db_, true, razon));
  EXPECT_EQ(mbact(), "(none)");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);

  QTemporaryDir carpeta;
  // The inner scope closes the old file, flushing its text to disk before the publication replaces
  // it.
  const QString ruta = carpeta.filePath(QStringLiteral("menuboard.txt"));
  {
    QFile viejo(ruta);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("MBACT=200001010000\n");
  }
  ASSERT_TRUE(db_.Set_Variable(PublicacionMenuboardVenta::kVariableArchivo, 0, ruta, 0));
  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(PublicacionMenuboardVenta::Publicar(db_, true, razon)) << razon.toStdString();
  EXPECT_EQ(mbact(), "202602010905");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("MBACT=202602010905\n"));
  // Closed here because the same object is opened again at the end, and a QFile that is already
  // open refuses a second open.
  f.close();
  // Nothing but the file is left in the folder.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{QStringLiteral("menuboard.txt")});

  // Without asking, later; a path the setting must not lead astray is
  // refused and the old file stays.
  reloj_->ahora = QDateTime(QDate(2026, 12, 31), QTime(23, 59));
  const QString fuera = carpeta.filePath(QStringLiteral("sub/../menuboard.txt"));
  // In order: a path with a parent step, a relative one, one in a folder that does not exist, the
  // folder itself, and the good path with a leading space.
  for (const QString& mala : {fuera, QStringLiteral("menuboard.txt"), carpeta.filePath(QStringLiteral("no/existe.txt")),
                              carpeta.path(), QStringLiteral(" ") + ruta}) {
    SCOPED_TRACE(mala.toStdString());
    ASSERT_TRUE(db_.Set_Variable(PublicacionMenuboardVenta::kVariableArchivo, 0, mala, 0));
    EXPECT_FALSE(PublicacionMenuboardVenta::Publicar(db_, false, razon));
    EXPECT_FALSE(razon.isEmpty());
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("MBACT=202602010905\n"));
  // The stamp moves on even though the file was refused: the variable holds the new time while the
  // file keeps the old one.
  EXPECT_EQ(mbact(), "202612312359");
  // Still the two questions from the earlier calls, since passing false publishes without asking.
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
}

VELMORA_EN_CADA_MOTOR(ContextoVentaPrueba);
