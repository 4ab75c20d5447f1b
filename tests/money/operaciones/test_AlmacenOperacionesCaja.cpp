// The users' kinds of cash movement on each engine: saved, read back,
// changed and deleted, while the system's own kinds stay out of reach.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "operaciones/AlmacenOperacionesCaja.h"

namespace {

// Drives the shop's store of cash movement kinds on each engine and checks what it wrote with
// plain SQL beside the store's own reads. The store gets the fixture's db_ while the helpers open
// their own QSqlQuery on db(), so a mistake shared by Guardar and Leer would still show in the row
// itself. The tests go through the life of one user kind, the system kinds that must stay as they
// were, and the codes and descriptions that are refused.
class OperacionesCaja : public PruebaConEsquema {
 protected:
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // Joins the description and seven flags in SELECT order, each flag taken as an int so that
  // engines with different boolean types give the same text. "PROPINAS|1001010" thus reads
  // Entrada, RequiereInfo and Usuario set, the rest clear. The code is pasted into the SQL, so
  // pass only codes without a quote.
  QString filaPortable(const char* codigo) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Descripcion, Entrada, RequiereBeneficiario, RequiereProveedor, "
                                      "RequiereInfo, RequiereDocumento, Usuario, Sistema FROM OperacionCaja WHERE "
                                      "idOperacionCaja = '%1'")
                           .arg(QLatin1String(codigo))) &&
                q.next());
    QString r = q.value(0).toString() + QLatin1Char('|');
    for (int i = 1; i <= 7; ++i) r += QString::number(q.value(i).toInt());
    return r;
  }
  MensajesGuionados mensajes_;
};

TEST_P(OperacionesCaja, NuevaEditadaYBorrada) {
  AlmacenOperacionesCaja a(db_);
  DatosOperacionCaja nueva;
  // Asking for a new kind gives Leido and the starting values although no such row exists yet.
  ASSERT_EQ(a.Leer(QStringLiteral("PROPINA"), true, nueva), LecturaFicha::Leido);
  EXPECT_TRUE(nueva.RequiereInfo);  // only "details" asked on a new kind
  EXPECT_FALSE(nueva.Entrada || nueva.RequiereBeneficiario || nueva.RequiereProveedor || nueva.RequiereDocumento);
  nueva.Descripcion = QStringLiteral("  propinas ");
  nueva.Entrada = true;
  // The code goes in lower case and the description with stray spaces; both must come back trimmed
  // or in capitals, as the row and the later list of codes show.
  ASSERT_TRUE(a.Guardar(QStringLiteral("propina"), nueva, true));
  EXPECT_EQ(filaPortable("PROPINA"), QStringLiteral("PROPINAS|1001010"));

  DatosOperacionCaja leida;
  ASSERT_EQ(a.Leer(QStringLiteral("PROPINA"), false, leida), LecturaFicha::Leido);
  EXPECT_EQ(leida.Descripcion, QStringLiteral("PROPINAS"));
  EXPECT_TRUE(leida.Entrada && leida.RequiereInfo);
  leida.Entrada = false;
  leida.RequiereInfo = false;
  leida.RequiereProveedor = true;
  leida.RequiereDocumento = true;
  ASSERT_TRUE(a.Guardar(QStringLiteral("PROPINA"), leida, false));
  EXPECT_EQ(filaPortable("PROPINA"), QStringLiteral("PROPINAS|0010110"));  // Usuario and Sistema untouched

  // Listed beside the plain kinds a new database brings, which are the
  // shop's to delete too.
  QStringList codigos;
  ASSERT_TRUE(a.Codigos(codigos));
  EXPECT_EQ(codigos, (QStringList{QStringLiteral("ENTRADA"), QStringLiteral("PROPINA"), QStringLiteral("SALIDA")}));
  for (const char* c : {"propina", "ENTRADA", "SALIDA"}) ASSERT_TRUE(a.Eliminar(QString::fromLatin1(c))) << c;
  ASSERT_TRUE(a.Codigos(codigos));
  EXPECT_TRUE(codigos.isEmpty());
}

TEST_P(OperacionesCaja, LasDelSistemaNoSeTocan) {
  AlmacenOperacionesCaja a(db_);
  QStringList codigos;
  ASSERT_TRUE(a.Codigos(codigos));
  // Of the shipped kinds only the plain cash-in and cash-out are the shop's.
  EXPECT_EQ(codigos, (QStringList{QStringLiteral("ENTRADA"), QStringLiteral("SALIDA")}));
  // Taken before the refused calls, so the comparison at the end covers the description and all
  // seven flags.
  const QString antes = filaPortable("APERTURA");
  DatosOperacionCaja d;
  EXPECT_EQ(a.Leer(QStringLiteral("apertura"), false, d), LecturaFicha::NoExiste);
  d.Descripcion = QStringLiteral("CAMBIADA");
  EXPECT_FALSE(a.Guardar(QStringLiteral("APERTURA"), d, false));
  EXPECT_FALSE(a.Guardar(QStringLiteral("APERTURA"), d, true));  // its key refuses the insert
  EXPECT_FALSE(a.Eliminar(QStringLiteral("APERTURA")));
  EXPECT_EQ(filaPortable("APERTURA"), antes);
  // filaPortable looks at the first row only, so a second APERTURA would go unnoticed without this
  // count.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OperacionCaja WHERE idOperacionCaja = 'APERTURA'")).toInt(), 1);
}

TEST_P(OperacionesCaja, DefYVaciosNunca) {
  AlmacenOperacionesCaja a(db_);
  DatosOperacionCaja d;
  d.Descripcion = QStringLiteral("PREDETERMINADA");
  ASSERT_TRUE(a.Guardar(QStringLiteral("DEF"), d, true));
  // DEF can be created but not deleted, and case or surrounding spaces must not get a variant past
  // that rule.
  for (const char* c : {"DEF", "def", " Def "}) EXPECT_FALSE(a.Eliminar(QString::fromLatin1(c))) << c;
  EXPECT_EQ(filaPortable("DEF").section(u'|', 0, 0), QStringLiteral("PREDETERMINADA"));
  d.Descripcion = QStringLiteral("   ");
  EXPECT_FALSE(a.Guardar(QStringLiteral("OTRA"), d, true));
  // The description is valid again, so the next refusal can only come from the blank code.
  d.Descripcion = QStringLiteral("X");
  EXPECT_FALSE(a.Guardar(QStringLiteral("  "), d, true));
  // Changing or deleting a code that has no row must return false, not pass as a success that
  // touched nothing.
  EXPECT_FALSE(a.Guardar(QStringLiteral("NOEXISTE"), d, false));
  EXPECT_FALSE(a.Eliminar(QStringLiteral("NOEXISTE")));
  // A code with a quote is data, never SQL.
  d.Descripcion = QStringLiteral("O'HARA");
  ASSERT_TRUE(a.Guardar(QStringLiteral("A'B"), d, true));
  DatosOperacionCaja l;
  ASSERT_EQ(a.Leer(QStringLiteral("A'B"), false, l), LecturaFicha::Leido);
  EXPECT_EQ(l.Descripcion, QStringLiteral("O'HARA"));
}

VELMORA_EN_CADA_MOTOR(OperacionesCaja);

}  // namespace
