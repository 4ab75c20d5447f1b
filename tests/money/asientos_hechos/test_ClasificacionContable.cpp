// The economic-event catalogue and a document's classification on each
// engine: the shipped codes, the label, the write into a purchase by its
// key only, the picking order and its cap, subtypes added by users (the
// same text in another case, a drawn id that exists, two stations at once).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "asientos/CatalogoHechoEconomico.h"
#include "asientos/clsClasificacionContable.h"

namespace {

// Fixture for the TEST_P cases below. Its helpers go straight to the database with SQL, so a test
// can compare what the catalogue and the classification objects report with what is stored.
class ClasificacionContable : public PruebaConEsquema {
 protected:
  // Values are bound in order to the "?" marks. ASSERT returns from this helper only: the calling
  // test goes on with the failure recorded.
  void sql(const QString& s, const QVariantList& v = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& x : v) q.addBindValue(x);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Gives the first column of the first row. With no row it gives an invalid QVariant, and
  // isNull() is true for that as well as for a stored NULL.
  QVariant valor(const QString& s, const QVariantList& v = {}) {
    QSqlQuery q(db());
    q.prepare(s);
    for (const QVariant& x : v) q.addBindValue(x);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
  }
  // Makes a minimal purchase and returns its id. The supplier is inserted only when missing, so a
  // test may call this more than once. The id is read back as the highest one, which holds while
  // no one else inserts purchases.
  qint32 compra() {
    if (!valor(QStringLiteral("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'P1'")).toInt())
      sql(
          QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) "
                         "VALUES ('P1', 'FERRETERIA UNO')"));
    sql(QStringLiteral("INSERT INTO Compras (Fiscal, idCompania, "
                       "idSedeCompania, idProveedor, Descripcion, "
                       "TipoDocumento, Documento, SubTotal, Impuesto, Total) "
                       "VALUES (1, 'DEF', 'DEF', 'P1', 'X', 1, ?, "
                       "'100', '16', '116')"),
        {QStringLiteral("A-%1").arg(++documentos_)});
    return valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }
  // Raised before use, so the purchases of one test are numbered A-1, A-2 and so on and do not
  // share a document number.
  int documentos_ = 0;
  // A type of its own for the picking cases, which allows additions.
  void tipoPropio() {
    sql(
        QStringLiteral("INSERT INTO TipoHechoEconomico (idTipo, Descripcion, "
                       "Aclaratoria, PermiteAdicionesUsuario, "
                       "MRU) VALUES ('TP', 'PRUEBA', 'NOTA', 1, 0)"));
    // Letter A becomes id 'A' with the text 'CONCEPTO A'. All three start with a use count of 0,
    // so only the description can order them at first.
    for (const char* s : {"A", "B", "C"})
      sql(QStringLiteral("INSERT INTO SubTipoHechoEconomico (idTipo, "
                         "idSubTipo, Descripcion, MRU) VALUES ('TP', ?, "
                         "?, 0)"),
          {QLatin1String(s), QStringLiteral("CONCEPTO ") + QLatin1String(s)});
  }
  // Joins the ids in picking order, as in "C B A", so that one comparison checks both content and
  // order. A failed read gives "<error>", which cannot be mistaken for a type without subtypes.
  QString orden(const QString& tipo) {
    QStringList r;
    const auto subtipos = CatalogoHechoEconomico(db_).SubTiposOrdenados(tipo);
    if (!subtipos) return QStringLiteral("<error>");
    for (const auto& s : *subtipos) r << s.id;
    return r.join(QLatin1Char(' '));
  }
};

// Each pair has to be found with both its codes. The message prints it as "PMB/CHQ", so a failure
// tells which row the catalogue lacks.
TEST_P(ClasificacionContable, ElCatalogoTraeLosCodigosQueEscribenLasFuentes) {
  const struct {
    const char* tipo;
    const char* subtipo;
  } pares[] = {{"ANPE", "DEF"}, {"ANP", "DEF"},   {"ANC", "DEF"},   {"IDF", "DEF"},    {"ICF", "DEF"},  {"ARIF", "IF"},
               {"PMB", "DEF"},  {"CMB", "DEF"},   {"PMB", "CHQ"},   {"CMB", "DEPE"},   {"PPC", "EFE"},  {"CPC", "EFE"},
               {"PMEB", "TDC"}, {"CMEB", "TDE"},  {"CMEB", "TRA"},  {"SCP", "DEPEFE"}, {"DBCC", "EFE"}, {"CXPP", "DEF"},
               {"CXCC", "DEF"}, {"PGPER", "DEF"}, {"PGCXC", "DEF"}, {"PGCXP", "DEF"},  {"SIVC", "DEF"}, {"CIVR", "DEF"},
               {"VCRS", "DEF"}, {"EIC", "DEF"},   {"G", "DEF"},     {"CAF", "DEF"},    {"GSI", "DEF"},
               {"CM", "DEF"}};
  CatalogoHechoEconomico c(db_);
  for (const auto& p : pares)
    EXPECT_TRUE(c.Descripciones(QLatin1String(p.tipo), QLatin1String(p.subtipo))) << p.tipo << "/" << p.subtipo;
  // Users add concepts only to the purchase types.
  EXPECT_TRUE(c.Tipo(QStringLiteral("G"))->PermiteAdicionesUsuario);
  // A closed type. The refusal that follows from this flag is checked further down, where a
  // concept is offered to IDF.
  EXPECT_FALSE(c.Tipo(QStringLiteral("IDF"))->PermiteAdicionesUsuario);
}

TEST_P(ClasificacionContable, LaEtiquetaDiceLasDescripcionesOLosCodigos) {
  // The seam of the purchase window shows the descriptions of a pair it
  // finds, else its codes.
  CatalogoHechoEconomico catalogo(db_);
  EXPECT_TRUE(catalogo.Disponible());
  // The label has two lines: the description of the type, a line break, the description of the
  // subtype.
  EXPECT_EQ(catalogo.Etiqueta(QStringLiteral("G"), QStringLiteral("DEF")), QStringLiteral("GASTOS\nGENERAL"));
  // G exists but its subtype X does not, and the label is made of codes for both halves:
  // descriptions and codes are not mixed.
  EXPECT_EQ(catalogo.Etiqueta(QStringLiteral("G"), QStringLiteral("X")), QStringLiteral("G / X"));
  // What a purchase linked to goods is classified as by itself.
  EXPECT_EQ(catalogo.Etiqueta(QStringLiteral("CM"), QStringLiteral("DEF")),
            QString::fromUtf8("COMPRAS DE MERCANCÍA\nGENERAL"));
  // An empty pair gives an empty label, not a lone " / ".
  EXPECT_EQ(catalogo.Etiqueta(QString(), QString()), QString());
  QStringList tipos;
  for (const auto& t : catalogo.Tipos({QStringLiteral("GSI"), QStringLiteral("ZZ"), QStringLiteral("G")}))
    tipos << t.codigo;
  // The list follows the order of the codes asked for, not that of the catalogue, and drops the
  // unknown one: GSI, ZZ, G gives GSI, G.
  EXPECT_EQ(tipos, (QStringList{QStringLiteral("GSI"), QStringLiteral("G")}));
}

TEST_P(ClasificacionContable, SeEscribeSoloEnLaCompraDeSuClave) {
  const qint32 id = compra();
  // A second purchase that is never written to. It shows that the update reaches the row of its
  // key and no other.
  const qint32 otra = compra();
  clsClasificacionContable campo(db_);
  campo.EstablecerTipoSubTipo(QStringLiteral("G"), QStringLiteral("DEF"));
  ASSERT_TRUE(campo.ActualizarTabla(clsClasificacionContable::Tabla::Compras, id)) << campo.Motivo().toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM Compras "
                                 "WHERE idCompra = ?"),
                  {id}),
            QVariant(QStringLiteral("G")));
  // The neighbour was created without a classification and must still have none.
  EXPECT_TRUE(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM "
                                   "Compras WHERE idCompra = ?"),
                    {otra})
                  .isNull());

  // Emptied, the row gets NULLs.
  campo.EstablecerTipoSubTipo({}, {});
  ASSERT_TRUE(campo.ActualizarTabla(clsClasificacionContable::Tabla::Compras, id));
  // Empty codes are stored as NULL and not as empty text, so an unclassified purchase looks the
  // same whether it was emptied or never filled.
  EXPECT_TRUE(valor(QStringLiteral("SELECT SubTipoHechoEconomicoCompra FROM "
                                   "Compras WHERE idCompra = ?"),
                    {id})
                  .isNull());
  // A text that would be SQL is a value like any other.
  campo.EstablecerTipoSubTipo(QStringLiteral("G' --"), QStringLiteral("DEF"));
  ASSERT_TRUE(campo.ActualizarTabla(clsClasificacionContable::Tabla::Compras, id));
  // The quote and the dashes come back as they went in. Had the text become part of the statement,
  // the dashes would have commented out its end, the key condition included; hence the second look
  // at the other purchase below.
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM Compras "
                                 "WHERE idCompra = ?"),
                  {id}),
            QVariant(QStringLiteral("G' --")));
  EXPECT_TRUE(valor(QStringLiteral("SELECT TipoHechoEconomicoCompra FROM "
                                   "Compras WHERE idCompra = ?"),
                    {otra})
                  .isNull());
  // No such purchase: a failure, not a success.
  EXPECT_FALSE(campo.ActualizarTabla(clsClasificacionContable::Tabla::Compras, otra + 100));
  // otra is the newest id, so otra + 100 matches no row. An UPDATE that touches no row is no SQL
  // error, so the failure has to come from noticing that nothing was changed, and the reason says
  // so.
  EXPECT_TRUE(campo.Motivo().contains(QStringLiteral("ya no existe")));
}

TEST_P(ClasificacionContable, ElMasUsadoSubeYElTopeNoSePasa) {
  tipoPropio();
  CatalogoHechoEconomico c(db_);
  // The clarifying text of the type follows its description in brackets: 'PRUEBA' and 'NOTA' give
  // "PRUEBA (NOTA)".
  EXPECT_EQ(c.Tipo(QStringLiteral("TP"))->texto, QStringLiteral("PRUEBA (NOTA)"));
  // Unused: by description from Z to A.
  EXPECT_EQ(orden(QStringLiteral("TP")), QStringLiteral("C B A"));
  ASSERT_TRUE(c.ElevarUso(QStringLiteral("TP"), QStringLiteral("A")));
  ASSERT_TRUE(c.ElevarUso(QStringLiteral("TP"), QStringLiteral("A")));
  ASSERT_TRUE(c.ElevarUso(QStringLiteral("TP"), QStringLiteral("B")));
  // The counts are now A 2, B 1, C 0. Use outranks the description, which alone would give C B A.
  EXPECT_EQ(orden(QStringLiteral("TP")), QStringLiteral("A B C"));
  sql(QStringLiteral("UPDATE SubTipoHechoEconomico SET MRU = ? WHERE idTipo = "
                     "'TP' AND idSubTipo = 'C'"),
      {CatalogoHechoEconomico::kTopeMRU});
  ASSERT_TRUE(c.ElevarUso(QStringLiteral("TP"), QStringLiteral("C")));
  // C already stands at the cap. Raising it again succeeds, since the user's choice is valid, but
  // the stored count stays where it was.
  EXPECT_EQ(valor(QStringLiteral("SELECT MRU FROM SubTipoHechoEconomico WHERE "
                                 "idTipo = 'TP' AND idSubTipo = 'C'"))
                .toLongLong(),
            CatalogoHechoEconomico::kTopeMRU);
  // C holds the cap, A has 2 and B has 1, so the capped subtype still leads the list.
  EXPECT_EQ(orden(QStringLiteral("TP")), QStringLiteral("C A B"));
}

TEST_P(ClasificacionContable, UnConceptoNuevoSeAgregaUnaVezYConIdPropio) {
  tipoPropio();
  CatalogoHechoEconomico c(db_);
  QString id;
  // The same text in another case is the subtype already there.
  ASSERT_TRUE(c.AgregarSubTipo(QStringLiteral("TP"), QStringLiteral("  concepto b "), id));
  // Spaces at the ends and letter case do not count: "  concepto b " is matched to 'CONCEPTO B',
  // and the call succeeds with the existing id instead of adding a row.
  EXPECT_EQ(id, QStringLiteral("B"));
  // New: "_" and eight digits.
  ASSERT_TRUE(c.AgregarSubTipo(QStringLiteral("TP"), QStringLiteral("Fletes"), id)) << c.Motivo().toStdString();
  // The anchors make the length part of the check: nine characters in all, such as _00000042.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^_\\d{8}$")).match(id).hasMatch()) << id.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM SubTipoHechoEconomico "
                                 "WHERE idTipo = 'TP' AND idSubTipo = ?"),
                  {id}),
            QVariant(QStringLiteral("Fletes")));
  // A drawn id that exists is drawn again; the existing row keeps its text.
  QStringList ids{id, id, QStringLiteral("_00000042")};
  // Replaces the random draw with a fixed series. The first two draws repeat the id of "Fletes"
  // and the third is free, so the call must draw exactly three times: fewer would give a taken id,
  // and a fourth would find the list empty.
  c.GenerarId = [&] { return ids.takeFirst(); };
  QString otro;
  ASSERT_TRUE(c.AgregarSubTipo(QStringLiteral("TP"), QStringLiteral("Viáticos"), otro));
  EXPECT_EQ(otro, QStringLiteral("_00000042"));
  // Reads the row of the repeated id again: a clash must not have overwritten "Fletes" with
  // "Viáticos".
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM SubTipoHechoEconomico "
                                 "WHERE idTipo = 'TP' AND idSubTipo = ?"),
                  {id}),
            QVariant(QStringLiteral("Fletes")));
  // Ids that always exist: the drawing stops with a reason.
  c.GenerarId = [&] { return QStringLiteral("A"); };
  // 'A' is taken on every draw, so this call returns only because the number of attempts is
  // limited.
  EXPECT_FALSE(c.AgregarSubTipo(QStringLiteral("TP"), QStringLiteral("Otro"), otro));
  EXPECT_FALSE(c.Motivo().isEmpty());
  // A type that does not allow additions, or that is missing.
  c.GenerarId = &CatalogoHechoEconomico::NuevoIdSubTipo;
  // The real generator is back in place by now, so the two refusals come from the type and not
  // from a clash of ids.
  EXPECT_FALSE(c.AgregarSubTipo(QStringLiteral("IDF"), QStringLiteral("Otro"), otro));
  EXPECT_FALSE(c.AgregarSubTipo(QStringLiteral("ZZ"), QStringLiteral("Otro"), otro));
  // IDF ships with one subtype, and the count shows that the refused call left no row behind.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SubTipoHechoEconomico "
                                 "WHERE idTipo = 'IDF'"))
                .toInt(),
            1);
}

// Concurrent additions must neither lose a concept nor store the same text twice.
TEST_P(ClasificacionContable, DosEstacionesAgreganConceptosALaVez) {
  tipoPropio();
  constexpr int kEstaciones = 4;
  constexpr int kPorEstacion = 5;
  // Shared by all the threads, hence atomic. Failures are counted here and asserted once after the
  // run, outside the threads.
  std::atomic<int> fallos{0};
  // One slot for each station. A thread writes only to its own index, so the array needs no lock.
  QString comun[kEstaciones];
  // Each station gets its own clsDB and builds its own catalogue on it; no connection is shared
  // between threads.
  EstacionesALaVez(base(), kEstaciones, [&](int i, clsDB& db) {
    CatalogoHechoEconomico c(db);
    for (int k = 0; k < kPorEstacion; ++k) {
      QString id;
      // The texts differ by station and turn, from "E0-0" to "E3-4", so none of these additions
      // may be taken for an existing concept.
      if (!c.AgregarSubTipo(QStringLiteral("TP"), QStringLiteral("E%1-%2").arg(i).arg(k), id)) ++fallos;
    }
    // All of them add the same text too: one row, the same id for all.
    if (!c.AgregarSubTipo(QStringLiteral("TP"), QStringLiteral("Común"), comun[i])) ++fallos;
  });
  EXPECT_EQ(fallos.load(), 0);
  // 4 stations by 5 concepts make 20 rows. The pattern 'E%' leaves out the three 'CONCEPTO' rows
  // and "Común".
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SubTipoHechoEconomico "
                                 "WHERE idTipo = 'TP' AND Descripcion "
                                 "LIKE 'E%'"))
                .toInt(),
            kEstaciones * kPorEstacion);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM SubTipoHechoEconomico "
                                 "WHERE idTipo = 'TP' AND Descripcion = ?"),
                  {QStringLiteral("Común")})
                .toInt(),
            1);
  // The stations that came second must have been given the id of the stored row, not one they drew
  // themselves and could not save.
  for (const QString& c : comun) EXPECT_EQ(c, comun[0]);
}

TEST_P(ClasificacionContable, SinCatalogoNadaSeOfrece) {
  // Only the subtypes go; the table of types stays, so what follows shows a catalogue that is half
  // there.
  sql(QStringLiteral("DROP TABLE SubTipoHechoEconomico"));
  CatalogoHechoEconomico c(db_);
  // A read that fails gives an empty optional, unlike a type that merely has no subtypes.
  EXPECT_FALSE(c.SubTiposOrdenados(QStringLiteral("G")).has_value());
  EXPECT_FALSE(c.Motivo().isEmpty());
  // The plain list cannot carry the error: it comes back empty. A caller that must tell the two
  // cases apart needs SubTiposOrdenados() or Motivo().
  EXPECT_TRUE(c.SubTipos(QStringLiteral("G")).isEmpty());
  // The type G can still be read, yet the label falls back to the codes, as for a pair that is not
  // found.
  EXPECT_EQ(c.Etiqueta(QStringLiteral("G"), QStringLiteral("DEF")), QStringLiteral("G / DEF"));
}

// Parameterised tests run only when their suite is instantiated; this does it for each engine. It
// has to name the same fixture as the cases above.
VELMORA_EN_CADA_MOTOR(ClasificacionContable);

}  // namespace
