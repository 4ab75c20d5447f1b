// The review list of stored transfers on each engine: which transfers it
// lists, the typed filter taken literally, the pages read one after the
// other without a gap or a repeat, and the dialog reading the next page
// only when asked.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTreeWidget>

#include <set>

#include "PruebaItems.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "traslados/BusquedaTraslados.h"
#include "traslados/ui/DialogoRevisionTraslados.h"

namespace {

// Fixture for the stored transfers: traslado() inserts them with chosen numbers, fechas() replaces
// their dates, and ids() runs one read and keeps only the identifiers.
class ListaTraslados : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // Same guard as elsewhere: after a skip or failure in the base class there is no database to
    // insert into.
    if (IsSkipped() || HasFatalFailure()) return;
    // The approval's flag, when this build's scripts do not have it yet.
    for (const char* u : {"ANA", "LUIS", "PEDRO"})
      sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(u)));
  }
  // Inserts a posted transfer under a number the test picks, so expected lists can be written out.
  // A null obs or db is stored as SQL NULL, not as an empty text.
  void traslado(int id, const char* inv, const char* usuario, const char* obs = nullptr, const char* db = nullptr,
                bool diferido = false, bool aprobado = false) {
    // The day in May is id % 28 + 1, which stays between 1 and 28: number 7 falls on the 8th,
    // while 28 falls on the 1st. Dates therefore do not rise with the numbers, and transfers 1 and
    // 29 share one.
    sql(QStringLiteral("INSERT INTO TrasladoMercancia (idTraslado, Inv, idUsuario, Observaciones, DBDestino, "
                       "Diferido, OrdenDeEntradaCreada, MovimientoRealizado, FechaCreacion) VALUES (%1, '%2', '%3', "
                       "%4, %5, %6, %7, 1, '2026-05-%8 10:00:00')")
            .arg(id)
            .arg(QString::fromLatin1(inv), QString::fromLatin1(usuario))
            .arg(obs ? QStringLiteral("'%1'").arg(QString::fromUtf8(obs)) : QStringLiteral("NULL"))
            .arg(db ? QStringLiteral("'%1'").arg(QString::fromLatin1(db)) : QStringLiteral("NULL"))
            .arg(diferido ? 1 : 0)
            .arg(aprobado ? 1 : 0)
            .arg(id % 28 + 1, 2, 10, QLatin1Char('0')));
  }
  // The first text goes to transfer 1, the second to transfer 2 and so on, so those numbers must
  // already exist.
  void fechas(const QStringList& textos) {
    int i = 0;
    for (const QString& t : textos)
      sql(QStringLiteral("UPDATE TrasladoMercancia SET FechaCreacion = '%1' WHERE idTraslado = %2").arg(t).arg(++i));
  }
  // Reads one page, by default the first, and keeps the order of its rows, so a comparison checks
  // content and sorting together.
  QList<qint32> ids(const BusquedaTraslados::Criterio& c, const BusquedaTraslados::Pagina& p = {}) {
    QList<BusquedaTraslados::Fila> filas;
    QString error;
    EXPECT_TRUE(BusquedaTraslados::Leer(db_, c, p, filas, error)) << error.toStdString();
    QList<qint32> r;
    for (const auto& f : filas) r << f.id;
    return r;
  }
};

TEST_P(ListaTraslados, CadaModoListaLosSuyos) {
  traslado(1, "DEF", "ANA", "REPOSICION", "SUC2");
  traslado(2, "INV2", "LUIS");
  traslado(3, "DEF", "LUIS", "100% LISTO", nullptr, true);
  traslado(4, "INV2", "ANA", "PARA DEF", nullptr, true);
  traslado(5, "DEF", "ANA", "APROBADO", nullptr, true, true);
  // Placed as a decoy: if the % in the text 100% worked as a wildcard, this row would be found
  // along with number 3.
  traslado(6, "DEF", "PEDRO", "1000 LISTO");
  BusquedaTraslados::Criterio c;
  c.Inventario = QStringLiteral("DEF");
  const struct {
    const char* caso;
    bool diferido;
    const char* texto;
    // In the order expected, highest number first. The normal list of DEF includes its deferred
    // transfers 3 and 5, while the deferred mode takes 4 from INV2 and leaves out 5, which is
    // approved.
    QList<qint32> esperado;
  } casos[] = {
      {"the inventory's own, newest first", false, "", {6, 5, 3, 1}},
      {"requests of every inventory not approved", true, "", {4, 3}},
      {"by user", false, "luis", {3}},
      {"by external database", false, "SUC", {1}},
      {"by number", false, "5", {5}},
      {"a percent sign is taken literally", false, "100%", {3}},
      {"an underscore is taken literally", false, "_", {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    // The same criterion serves each case, so both the mode and the text are set every time. The
    // inventory stays DEF, which is why searching luis finds 3 but not 2.
    c.ModoDiferido = k.diferido;
    c.Texto = QString::fromUtf8(k.texto);
    EXPECT_EQ(ids(c), k.esperado);
  }
}

TEST_P(ListaTraslados, LasColumnasComoSeMuestran) {
  traslado(7, "DEF", "ANA", "NOTA", "SUC2");
  sql(QStringLiteral("UPDATE TrasladoMercancia SET Entregado = 1"));
  BusquedaTraslados::Criterio c;
  c.Inventario = QStringLiteral("DEF");
  QList<BusquedaTraslados::Fila> filas;
  QString error;
  ASSERT_TRUE(BusquedaTraslados::Leer(db_, c, {}, filas, error));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(BusquedaTraslados::Columnas(c),
            (QStringList{"Código:", "Usuario:", "Fecha:", "Base de Datos Externa", "Transferido", "Diferido",
                         "Observaciones"}));
  const QStringList& f = filas[0].celdas;
  ASSERT_EQ(f.size(), 7);
  EXPECT_EQ(f[0], QStringLiteral("00007"));
  EXPECT_EQ(f[1], QStringLiteral("ANA"));
  // The date as the house mask writes it, read from either engine.
  EXPECT_EQ(f[2], FormatoValores::formatear(QDateTime(QDate(2026, 5, 8), QTime(10, 0)), BusquedaTraslados::MascaraFecha()));
  EXPECT_EQ(f[3], QStringLiteral("SUC2"));
  EXPECT_EQ(f[4], QStringLiteral("Si"));
  // A transfer that is not deferred shows an empty cell, not a No.
  EXPECT_EQ(f[5], QString());
  EXPECT_EQ(f[6], QStringLiteral("NOTA"));
  // The deferred list spans all inventories, so its second column names the inventory instead of
  // the user.
  c.ModoDiferido = true;
  EXPECT_EQ(BusquedaTraslados::Columnas(c).value(1), QStringLiteral("Inventario"));
}

// Rows of one day and of the next, midnight and the last minute, and a
// row without a date: each shown as the mask writes it.
TEST_P(ListaTraslados, LasFechasDeUnaPagina) {
  // Position i describes transfer i + 1. The last, invalid value stands for the row without a
  // date.
  const QList<QDateTime> momentos = {QDateTime(QDate(2026, 1, 31), QTime(0, 0)),
                                     QDateTime(QDate(2026, 1, 31), QTime(23, 59, 30)),
                                     QDateTime(QDate(2026, 2, 1), QTime(9, 5)), QDateTime()};
  QStringList textos;
  for (int i = 0; i < momentos.size(); ++i) {
    traslado(i + 1, "DEF", "ANA");
    if (momentos[i].isValid())
      textos << momentos[i].toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  }
  // Three texts for transfers 1 to 3; the fourth has no text and gets its NULL in the next
  // statement.
  fechas(textos);
  sql(QStringLiteral("UPDATE TrasladoMercancia SET FechaCreacion = NULL WHERE idTraslado = 4"));
  BusquedaTraslados::Criterio c;
  c.Inventario = QStringLiteral("DEF");
  QList<BusquedaTraslados::Fila> filas;
  QString error;
  ASSERT_TRUE(BusquedaTraslados::Leer(db_, c, {}, filas, error));
  ASSERT_EQ(filas.size(), 4);
  for (const auto& f : filas) {
    // Rows are matched by number, since the list comes back in its own order and not in that of
    // momentos.
    const QDateTime m = momentos[f.id - 1];
    // Seconds are dropped, not rounded: 23:59:30 must still read 23:59 of 31 January and not move
    // to the next day.
    const QDateTime sinSegundos = m.isValid() ? QDateTime(m.date(), QTime(m.time().hour(), m.time().minute())) : m;
    EXPECT_EQ(f.celdas[2], m.isValid() ? FormatoValores::formatear(sinSegundos, BusquedaTraslados::MascaraFecha())
                                       : QString())
        << f.id;
  }
}

TEST_P(ListaTraslados, LasPaginasSeSiguenSinHuecosNiRepetidos) {
  // Every fifth transfer belongs to INV2, 50 of the 250, which leaves 200 for DEF.
  for (int i = 1; i <= 250; ++i) traslado(i, i % 5 == 0 ? "INV2" : "DEF", "ANA");
  // By date is the harder case: 200 rows share 28 days, so a page can end in the middle of a day
  // and the next must go on among rows of equal date.
  for (const bool porFecha : {false, true}) {
    SCOPED_TRACE(porFecha ? "by date" : "by number");
    BusquedaTraslados::Criterio c;
    c.Inventario = QStringLiteral("DEF");
    c.EsServidorVWeb = porFecha;
    QList<BusquedaTraslados::Fila> todas;
    std::set<qint32> vistos;
    // The bound ends the test even if the pages never advanced.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
      // The next page is worked out from the rows read so far; with none yet, it is the first
      // page.
      const BusquedaTraslados::Pagina p = BusquedaTraslados::Siguiente(c, todas);
      QList<BusquedaTraslados::Fila> filas;
      QString error;
      ASSERT_TRUE(BusquedaTraslados::Leer(db_, c, p, filas, error)) << error.toStdString();
      // insert() reports false for a number already seen, which exposes a repeated row at once.
      for (const auto& f : filas) EXPECT_TRUE(vistos.insert(f.id).second) << f.id;
      todas << filas;
      // A page that is not full is the last. If the page size divides 200 exactly, one more read
      // returns nothing and ends the loop.
      if (filas.size() < p.Filas) break;
    }
    // With repeats ruled out above, 200 different numbers mean that no row was missed.
    EXPECT_EQ(vistos.size(), 200u);
    EXPECT_EQ(*vistos.begin(), 1);
  }
}

TEST_P(ListaTraslados, ElDialogoLeeLaSiguientePaginaCuandoSePide) {
  for (int i = 1; i <= 130; ++i) traslado(i, "DEF", "ANA");
  BusquedaTraslados::Criterio c;
  c.Inventario = QStringLiteral("DEF");
  // The constructor already reads the first page, and only that one.
  DialogoRevisionTraslados d(db_, c);
  EXPECT_EQ(d.Filas(), BusquedaTraslados::kPagina);
  EXPECT_FALSE(d.Completa());
  // The item keeps the transfer's number as data, so it need not be parsed from the padded text.
  EXPECT_EQ(d.Lista()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 130);
  // True when rows were added; once the list is complete, the call returns false and adds nothing.
  EXPECT_TRUE(d.MasFilas());
  EXPECT_EQ(d.Filas(), 130);
  EXPECT_TRUE(d.Completa());
  EXPECT_FALSE(d.MasFilas());
  d.Filtro()->setText(QStringLiteral("129"));
  // Starts again with the typed filter, so the 130 rows loaded before must not remain beside the
  // single match.
  EXPECT_TRUE(d.Refrescar());
  EXPECT_EQ(d.Filas(), 1);
}

VELMORA_EN_CADA_MOTOR(ListaTraslados);

}  // namespace
