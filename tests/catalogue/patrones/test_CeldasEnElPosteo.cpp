// The cells as a posting writes them, on each engine: the bound form of the
// SET fragment leaves the rows as the text form does, the stock text of one
// warehouse leaves the others alone, and the captions read once in a
// transaction never outlive it.
#include <gtest/gtest.h>

#include <QVariantList>

#include "PruebaItems.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "patrones/Patrones.h"

namespace {

// Checks how pattern cells and their descriptive texts are written to stock rows and inventory
// movements. The fixture gives item A the pattern TALLAS and three stock rows, two in PRINCIPAL
// and one in OTRO. Tests change cells, captions or the item's pattern with plain SQL, call
// Patrones, and read the rows back. The row in OTRO shows whether a write limited to one warehouse
// spread further, and the two in PRINCIPAL let two ways of writing be compared. Cells are numbered
// from 1, and those not given to celdas are left as DatosPatron builds them.
DatosPatron celdas(std::initializer_list<qint32> v) {
  DatosPatron d;
  d.idPatron = QStringLiteral("TALLAS");
  int n = 1;
  for (qint32 x : v) d.celda(n++) = x;
  return d;
}

class CeldasEnElPosteo : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 3, 'S', 'M', 'L')"));
    item(QStringLiteral("A"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'A'"));
    // The first two rows differ only in unit and in EsUnidadPrincipal, so a text or a cell written
    // to just one of them shows up as a difference.
    fila(QStringLiteral("PRINCIPAL"), QStringLiteral("UND"), 1, {3, 2, 1});
    fila(QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA"), 0, {3, 2, 1});
    fila(QStringLiteral("OTRO"), QStringLiteral("UND"), 1, {5, 0, 0});
  }
  // The two strings go in one arg call, which fills %1 and %2 in a single pass; each later call
  // fills the lowest marker left. The list must hold at least three cells, and Cantidad stays 6
  // whatever they add up to.
  void fila(const QString& deposito, const QString& unidad, int principal, QList<int> c) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                       "EsUnidadPrincipal, C01, C02, C03) VALUES ('DEF', '%1', 'A', '%2', 'DEF', 6, %3, %4, %5, %6)")
            .arg(deposito, unidad)
            .arg(principal)
            .arg(c[0])
            .arg(c[1])
            .arg(c[2]));
  }
  // A NULL description also reads as an empty string, so a comparison with "" covers a row that
  // was never written.
  QString texto(const QString& deposito, const QString& unidad = QStringLiteral("UND")) {
    return valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE idDeposito = '%1' AND idUnidad = '%2'")
                     .arg(deposito, unidad))
        .toString();
  }
  // Reads every cell column, not just the three in use, so that a stray write to a later one is
  // noticed.
  QList<int> celdasFila(const QString& deposito, const QString& unidad) {
    QList<int> r;
    for (int n = 1; n <= DatosPatron::kCeldas; ++n)
      r << valor(QStringLiteral("SELECT %1 FROM Cantidades WHERE idDeposito = '%2' AND idUnidad = '%3'")
                     .arg(Patrones::ColumnaCelda(n), deposito, unidad))
               .toInt();
    return r;
  }
  // An empty deposito means all warehouses.
  bool textoDeLasFilas(const QString& deposito = QString()) {
    return Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"),
                                                 deposito, db_);
  }
};

TEST_P(CeldasEnElPosteo, ElFragmentoLigadoDejaLasFilasComoElDeTexto) {
  struct Caso {
    const char* nombre;
    const char* operador;
    bool absolutos;
    bool negar;
    DatosPatron d;
  };
  // Cell 36 is the last one; together with cell 1 it checks both ends of the column list.
  DatosPatron ultima = celdas({1});
  ultima.celda(36) = 4;
  const QList<Caso> casos = {
      {"taken out", "-", false, false, celdas({2, 0, -1})},
      {"put in", "+", false, false, celdas({1, 1, 1})},
      {"no cells", "-", false, false, celdas({})},
      {"the last cell", "+", false, false, ultima},
      {"absolute", "", true, false, celdas({7, -1})},
      {"absolute negated", "", true, true, celdas({7, -1})},
  };
  // Left open after idUnidad so that each form can add its own unit, UND for the text form and
  // CAJA for the bound one.
  const QString donde = QStringLiteral(" WHERE Inv = 'DEF' AND idDeposito = 'PRINCIPAL' AND idItem = 'A' AND "
                                       "ItemCapaCodigo = 'DEF' AND idUnidad = ");
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const QString op = QString::fromLatin1(k.operador);
    // The same start on both rows, then each form on its own row.
    sql(QStringLiteral("UPDATE Cantidades SET C01 = 3, C02 = 2, C03 = 1, C36 = 0 WHERE idDeposito = 'PRINCIPAL'"));
    // The fragment continues a SET list, so the assignment in front gives it something to follow
    // and keeps the statement valid should the fragment be empty.
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0") +
        Patrones::SQLActualizarCeldas(op, k.d, k.absolutos, k.negar) + donde + QStringLiteral("'UND'"));
    // The sign goes with the values: negar is passed here and not to SQLActualizarCeldasLigadas.
    // The values must be in the order of the fragment's markers, and they are the only ones bound,
    // since the WHERE holds literals.
    QVariantList v;
    Patrones::AgregarValoresCeldas(k.d, k.negar, v);
    ASSERT_TRUE(db_.SentenciaReutilizable(QStringLiteral("UPDATE Cantidades SET Cantidad = 0") +
                                          Patrones::SQLActualizarCeldasLigadas(op, k.absolutos) + donde +
                                          QStringLiteral("'CAJA'"))
                    .Ejecutar(v));
    // No expected numbers are kept: both rows started equal, so the text form's result is the
    // measure for the bound form.
    EXPECT_EQ(celdasFila(QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA")),
              celdasFila(QStringLiteral("PRINCIPAL"), QStringLiteral("UND")));
  }
}

TEST_P(CeldasEnElPosteo, ElTextoDeUnDepositoDejaLosOtros) {
  ASSERT_TRUE(textoDeLasFilas(QStringLiteral("PRINCIPAL")));
  EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), "Tallas  S: 3, M: 2, L: 1.");
  EXPECT_EQ(texto(QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA")), "Tallas  S: 3, M: 2, L: 1.");
  EXPECT_EQ(texto(QStringLiteral("OTRO")), "");
  // All warehouses, and a text gone stale is put right.
  sql(QStringLiteral("UPDATE Cantidades SET C02 = 0, Descripcion = 'viejo' WHERE idDeposito = 'PRINCIPAL' AND "
                     "idUnidad = 'UND'"));
  ASSERT_TRUE(textoDeLasFilas());
  // M has gone from the text because C02 is now 0: a cell without quantity is not listed.
  EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), "Tallas  S: 3, L: 1.");
  // This row had no text until now, and its only filled cell is the first.
  EXPECT_EQ(texto(QStringLiteral("OTRO")), "Tallas  S: 5.");
  // A lot the item does not hold has nothing to write.
  EXPECT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("L9"), QStringLiteral("A"),
                                                    QString(), db_));
}

// The text the database writes on a stock row is the one the program
// composes from the same title, captions and cells, whatever the master
// holds, whether the posted line names its pattern (one statement) or not
// (the rows read first).
TEST_P(CeldasEnElPosteo, ElTextoDeLaFilaEsElQueArmaElPrograma) {
  struct Caso {
    const char* nombre;
    const char* titulo;  // null: NULL
    int renglones;
    const char* t02;  // null: NULL
    QList<int> celdas;  // C01, C02, C03 and C36
  };
  // The counts 0, 2 and 40 go with cells filled beyond or at the limit. With 2, for instance, only
  // the third cell holds something; with 40, the last cell holds 7 and the count runs past it.
  const QList<Caso> casos = {
      {"three cells", "Tallas", 3, "M", {3, 2, 1, 0}},
      {"a cell taken below zero", "Tallas", 3, "M", {-2, 0, 1, 0}},
      {"no cell", "Tallas", 3, "M", {0, 0, 0, 0}},
      {"cells past the pattern's count", "Tallas", 2, "M", {0, 0, 4, 0}},
      {"none counted", "Tallas", 0, "M", {3, 2, 1, 7}},
      {"a count past the last cell", "Tallas", 40, "M", {1, 0, 0, 7}},
      {"no title", nullptr, 3, "M", {3, 2, 1, 0}},
      {"a title of blanks alone", "   ", 3, "M", {0, 0, 0, 0}},
      {"a caption missing", "Tallas", 3, nullptr, {3, 2, 1, 0}},
      {"accents", "Números", 36, "Pequeño", {0, 12, 0, 1}},
  };
  // Gives the SQL literal of a case's text, with a null pointer as NULL. Quotes are not doubled,
  // so a case added here must not contain an apostrophe.
  const auto literal = [](const char* t) {
    return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("NULL");
  };
  for (const Caso& k : casos) {
    for (const QString& patronLinea : {QString(), QStringLiteral("TALLAS")}) {
      SCOPED_TRACE(std::string(k.nombre) + (patronLinea.isEmpty() ? ", rows read" : ", the line's pattern"));
      sql(QStringLiteral("UPDATE CantidadesPatrones SET Titulo = %1, Renglones = %2, T02 = %3, T36 = 'XXL'")
              .arg(literal(k.titulo), QString::number(k.renglones), literal(k.t02)));
      // Descripcion goes back to NULL on each pass, so the second route cannot succeed on the text
      // the first one left.
      sql(QStringLiteral("UPDATE Cantidades SET C01 = %1, C02 = %2, C03 = %3, C36 = %4, Descripcion = NULL WHERE "
                         "idDeposito = 'PRINCIPAL'")
              .arg(k.celdas[0])
              .arg(k.celdas[1])
              .arg(k.celdas[2])
              .arg(k.celdas[3]));
      ASSERT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                        QStringLiteral("A"), QStringLiteral("PRINCIPAL"), db_,
                                                        patronLinea));
      // S and L are the captions from SetUp, which the update above leaves alone. A NULL T02 is
      // given to the program as an empty caption, keeping its place so that L stays third.
      QStringList titulos{QStringLiteral("S"), k.t02 ? QString::fromUtf8(k.t02) : QString(), QStringLiteral("L")};
      while (titulos.size() < DatosPatron::kCeldas) titulos << QString();
      // The list is padded before this, as the last position must exist to be assigned; it matches
      // the T36 set by the update.
      titulos[DatosPatron::kCeldas - 1] = QStringLiteral("XXL");
      // Starts with every cell at zero. This array counts from 0, so C36 goes to position kCeldas
      // - 1.
      DatosPatron::Celdas c{};
      c[0] = k.celdas[0];
      c[1] = k.celdas[1];
      c[2] = k.celdas[2];
      c[DatosPatron::kCeldas - 1] = k.celdas[3];
      // The count is brought into the range of real cells before composing: 40 becomes 36, so the
      // last cell is still within reach.
      const QString esperado =
          Patrones::ArmarDescripcionExistencia(k.titulo ? QString::fromUtf8(k.titulo) : QString(), titulos,
                                               qBound(0, k.renglones, DatosPatron::kCeldas), c);
      EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), esperado);
      EXPECT_EQ(texto(QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA")), esperado);
      EXPECT_EQ(texto(QStringLiteral("OTRO")), "");
    }
  }
}

// A line that still names the pattern its item had when it was entered
// writes the text of the item's pattern now; an item whose pattern was
// taken away keeps its rows' texts.
TEST_P(CeldasEnElPosteo, ElTextoSigueAlPatronDelItem) {
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03) "
                     "VALUES ('COLORES', 'Colores', 3, 'Rojo', 'Azul', 'Verde')"));
  ASSERT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"),
                                                    QStringLiteral("PRINCIPAL"), db_, QStringLiteral("COLORES")));
  // The line named COLORES, but the item still had TALLAS, and the item decides. The next call
  // tests the opposite mismatch.
  EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), "Tallas  S: 3, M: 2, L: 1.");
  sql(QStringLiteral("UPDATE Items SET idPatron = 'COLORES' WHERE idItem = 'A'"));
  ASSERT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"),
                                                    QStringLiteral("PRINCIPAL"), db_, QStringLiteral("TALLAS")));
  EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), "Colores  Rojo: 3, Azul: 2, Verde: 1.");
  sql(QStringLiteral("UPDATE Items SET idPatron = NULL WHERE idItem = 'A'"));
  // Makes the stored texts out of date on purpose: a rewrite would drop Azul, so finding it still
  // there proves that the rows were not touched.
  sql(QStringLiteral("UPDATE Cantidades SET C02 = 0"));
  for (const QString& patronLinea : {QString(), QStringLiteral("COLORES")}) {
    // Having no pattern is not a failure: the call must return true and write nothing, whether or
    // not the line names a pattern.
    ASSERT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                      QStringLiteral("A"), QString(), db_, patronLinea));
    EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), "Colores  Rojo: 3, Azul: 2, Verde: 1.");
    EXPECT_EQ(texto(QStringLiteral("OTRO")), "");
  }
}

TEST_P(CeldasEnElPosteo, LosTitulosLeidosNoSobrevivenALaTransaccion) {
  // One object serves all the postings below, so a caption it kept from one transaction would show
  // in the next.
  Patrones p(db_);
  // The new movement's id is read back as the highest one, which holds because this insert is the
  // latest and nothing else writes meanwhile.
  const qint32 mov = [this] {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, Cant) VALUES ('DEF', 2, 'A', 3)"));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }();
  // Uses EXPECT because a fatal assertion returns without a value and so cannot be used in a
  // lambda that returns the text.
  const auto textoMovimiento = [&] {
    DatosPatron d;
    QString t;
    EXPECT_TRUE(Patrones::CargarPatronMovimiento(mov, d, t, db_));
    return t;
  };
  struct Paso {
    const char* caption;  // T01 before the posting
    bool confirmar;
    const char* stock;      // the principal row's text after it
    const char* movimiento;
  };
  // Each posting writes both texts twice; a caption changed between
  // postings shows in the next one, also after one rolled back.
  const QList<Paso> pasos = {
      {"S", true, "Tallas  S: 3, M: 2, L: 1.", "Tallas  S: 1."},
      {"CH", false, "Tallas  S: 3, M: 2, L: 1.", "Tallas  S: 1."},
      {"XS", true, "Tallas  XS: 3, M: 2, L: 1.", "Tallas  XS: 1."},
  };
  for (const Paso& k : pasos) {
    SCOPED_TRACE(k.caption);
    // Done before the transaction begins, so the rollback undoes the posting but not the new
    // caption.
    sql(QStringLiteral("UPDATE CantidadesPatrones SET T01 = '%1'").arg(QLatin1String(k.caption)));
    ASSERT_TRUE(db_.vBeginTrans());
    // The second pass is the one that can reuse captions already read in this transaction, and it
    // must leave the same texts.
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_TRUE(textoDeLasFilas(QStringLiteral("PRINCIPAL")));
      ASSERT_EQ(p.GuardarPatronMovimiento(mov, celdas({1}), celdas({1}), 1, false, db_),
                Patrones::GuardadoCeldas::Escrito);
    }
    if (k.confirmar) {
      ASSERT_TRUE(db_.vCommitTrans());
    } else {
      db_.vRollBackTrans();
    }
    EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), QString::fromLatin1(k.stock));
    EXPECT_EQ(textoMovimiento(), QString::fromLatin1(k.movimiento));
  }
  // The same movement is saved twice in each of three postings, yet one row remains: saving again
  // replaces its cells instead of adding a row.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A")), 1);
  // Outside a transaction each call reads the captions afresh.
  sql(QStringLiteral("UPDATE CantidadesPatrones SET T01 = 'U'"));
  ASSERT_TRUE(textoDeLasFilas(QStringLiteral("PRINCIPAL")));
  EXPECT_EQ(texto(QStringLiteral("PRINCIPAL")), "Tallas  U: 3, M: 2, L: 1.");
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CeldasEnElPosteo);
