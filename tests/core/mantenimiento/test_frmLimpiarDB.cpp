/*
 * Checks the clean-up window that hides idle items, and the date limit behind it. SetUp turns a
 * table of cases into item, movement and stock rows and lends a fixed server clock, so the
 * expected result can be read from the table alone. A window test usually ticks an option, queues
 * the answer to the confirmation, starts the run, and then compares the hidden codes, the prompts
 * and the log text. The answer has to be queued first because the prompt comes up inside the call
 * that starts the run.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "TablasMantenimiento.h"
#include "clsZelVuzazir.h"
#include "mantenimiento/LimpiezaBaseDatos.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mantenimiento/ui/frmLimpiarDB.h"
#include "ServicioPrestado.h"

namespace {

// One item each, against a server clock of 15 May 2024 at 10:00 and the
// first period (3 months): the limit is 15 February 00:00.
struct Caso {
  const char* item;
  int tipoItem;
  // Value of Oculto before the run. YAOCULTO starts at 1, so it belongs to the expected hidden
  // codes but not to the count of processed items.
  int oculto;
  const char* movimiento;  // date of one ledger row, or nullptr
  // A recent movement keeps an item visible only if it carries a document: MOVSINDOC moved on 1
  // May, inside the period, and is still hidden.
  const char* documento;   // the document link that row carries, or nullptr for none
  // One stock row per quantity, each in its own warehouse; empty means no stock rows. A negative
  // quantity counts as stock: {0, -2} keeps the item visible, while {0, 0} lets it be hidden.
  std::vector<int> existencias;
  bool quedaOculto;
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> c{
      {"IDLE", 0, 0, nullptr, nullptr, {}, true},
      {"OLDMOV", 0, 0, "2024-02-14 23:59:59", "idVenta", {}, true},
      {"MOVLIMIT", 0, 0, "2024-02-15 00:00:00", "idIngreso", {}, false},
      // Earlier on the limit day than the clock's time of day: still inside.
      {"MOVMANANA", 0, 0, "2024-02-15 08:00:00", "idEgreso", {}, false},
      {"MOVTRASLADO", 0, 0, "2024-05-01 12:00:00", "idTraslado", {}, false},
      {"MOVSINDOC", 0, 0, "2024-05-01 12:00:00", nullptr, {}, true},
      {"STOCKNEG", 0, 0, nullptr, nullptr, {0, -2}, false},
      {"STOCKPOS", 0, 0, "2023-01-01 00:00:00", "idVenta", {5}, false},
      {"STOCKCERO", 0, 0, nullptr, nullptr, {0, 0}, true},
      {"TIPO1", 1, 0, nullptr, nullptr, {}, false},
      {"YAOCULTO", 0, 1, nullptr, nullptr, {}, true},
  };
  return c;
}

QPushButton* boton(QWidget& w, const char* nombre) { return w.findChild<QPushButton*>(QString::fromLatin1(nombre)); }

}  // namespace

class PruebaLimpiarDB : public PruebaMantenimiento {
 protected:
  void SetUp() override {
    PruebaMantenimiento::SetUp();
    // A skip or fatal failure in the base SetUp only ends that function, so it must be checked
    // here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    tablas::crearItems(db());
    tablas::crearInventario(db());
    PrestarServicio<IRelojServidor>(&reloj_);
    int idMov = 0;
    for (const Caso& c : casos()) {
      const QString item = QString::fromLatin1(c.item);
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, Oculto) VALUES ('%1', 'd', %2, %3)")
              .arg(item)
              .arg(c.tipoItem)
              .arg(c.oculto));
      if (c.movimiento) {
        // A movement without a document still needs a column name in the statement, so idIngreso
        // is named and receives NULL.
        const QString doc = c.documento ? QString::fromLatin1(c.documento) : QStringLiteral("idIngreso");
        sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idItem, Fecha, %1) VALUES "
                           "(%2, '%3', '%4', %5)")
                .arg(doc)
                .arg(++idMov)
                .arg(item, QString::fromLatin1(c.movimiento), c.documento ? QStringLiteral("7") : QStringLiteral("NULL")));
      }
      // Numbering restarts for each item. The key is item plus warehouse, so AL1 and AL2 need to
      // differ only within one item.
      int almacen = 0;
      for (int e : c.existencias)
        sql(QStringLiteral("INSERT INTO Cantidades (idItem, idAlmacen, Cantidad) VALUES ('%1', 'AL%2', %3)")
                .arg(item)
                .arg(++almacen)
                .arg(e));
    }
  }
  void TearDown() override {
    // The clock is a member of this fixture, so it is withdrawn before the fixture is destroyed.
    // One test has already withdrawn it by then, so this call must also work with none installed.
    RegistroServicios::Retirar<IRelojServidor>();
    PruebaMantenimiento::TearDown();
  }

  QStringList ocultos() { return columna(QStringLiteral("SELECT idItem FROM Items WHERE Oculto = 1")); }
  QString log(frmLimpiarDB& w) { return w.findChild<QPlainTextEdit*>(QStringLiteral("txtProceso"))->toPlainText(); }
  QWidget* panel(frmLimpiarDB& w, const char* nombre) { return w.findChild<QWidget*>(QString::fromLatin1(nombre)); }

  tablas::RelojFijo reloj_{QDateTime(QDate(2024, 5, 15), QTime(10, 0))};
  clsZelVuzazir zel;
};

TEST_P(PruebaLimpiarDB, HidesOnlyIdleItemsWithoutStockInOneStatement) {
  frmLimpiarDB w(cdb(), zel);
  // A child widget counts as visible only when its window is shown, so the panel checks at the end
  // depend on this call.
  w.show();
  w.findChild<QCheckBox*>(QStringLiteral("chkEliminar_0"))->setChecked(true);
  mensajes->responder(vb::Yes);
  QTest::mouseClick(boton(w, "Command1"), Qt::LeftButton);

  QStringList esperados;
  for (const Caso& c : casos())
    if (c.quedaOculto) esperados << QString::fromLatin1(c.item);
  // The hidden codes come back sorted from columna, so the expected ones are sorted too and the
  // order of the cases does not matter.
  esperados.sort();
  EXPECT_EQ(ocultos(), esperados);

  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("¿Seguro desea proceder?"));
  EXPECT_EQ(mensajes->ultima().titulo, QStringLiteral("Confirmar"));
  EXPECT_EQ(mensajes->ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  // Four newly hidden; the one hidden before is not counted again.
  EXPECT_EQ(log(w), QStringLiteral("Procesar elementos: Items. ..OK\n4 elemento(s) procesados.\n"
                                   "Operación finalizada."));
  EXPECT_FALSE(panel(w, "pbOpciones")->isVisible());
  EXPECT_TRUE(panel(w, "pbProceso")->isVisible());
  EXPECT_TRUE(boton(w, "Command2_1")->isEnabled());
}

TEST_P(PruebaLimpiarDB, ALongerPeriodKeepsMoreItems) {
  frmLimpiarDB w(cdb(), zel);
  w.findChild<QCheckBox*>(QStringLiteral("chkEliminar_0"))->setChecked(true);
  auto* meses = w.findChild<QComboBox*>(QStringLiteral("cmbMeses"));
  ASSERT_EQ(meses->currentText(), QStringLiteral("3 meses o más"));
  // Chosen by the months stored with the entry, not by its text or position. The limit moves to 15
  // May 2023, so a sale on 14 February 2024 is now recent.
  meses->setCurrentIndex(meses->findData(12));
  mensajes->responder(vb::Yes);
  w.Aceptar();
  // Twelve months back reach the sale of OLDMOV.
  EXPECT_FALSE(ocultos().contains(QStringLiteral("OLDMOV")));
  EXPECT_TRUE(ocultos().contains(QStringLiteral("IDLE")));
}

TEST_P(PruebaLimpiarDB, NothingChosenOrNoAnswerChangesNothing) {
  // This list is not empty, since YAOCULTO starts hidden; the tests therefore compare before and
  // after.
  const QStringList antes = ocultos();
  frmLimpiarDB w(cdb(), zel);
  w.show();
  QTest::mouseClick(boton(w, "Command1"), Qt::LeftButton);
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Favor seleccione algun elemento a procesar"));
  EXPECT_EQ(mensajes->ultima().titulo, zel.NombreProducto());

  w.findChild<QCheckBox*>(QStringLiteral("chkEliminar_0"))->setChecked(true);
  mensajes->responder(vb::No);
  QTest::mouseClick(boton(w, "Command1"), Qt::LeftButton);
  // The count runs on from the first click: one notice plus one confirmation.
  EXPECT_EQ(mensajes->preguntas().size(), 2u);
  EXPECT_EQ(ocultos(), antes);
  EXPECT_TRUE(panel(w, "pbOpciones")->isVisible());
  EXPECT_TRUE(log(w).isEmpty());
}

TEST_P(PruebaLimpiarDB, StaffAloneCountsAsAChoiceAndHidesNothing) {
  const QStringList antes = ocultos();
  frmLimpiarDB w(cdb(), zel);
  w.findChild<QCheckBox*>(QStringLiteral("chkEliminar_1"))->setChecked(true);
  mensajes->responder(vb::Yes);
  w.Aceptar();
  EXPECT_EQ(ocultos(), antes);
  // The staff box gets past the nothing-chosen notice, but no processing step is logged, only the
  // closing line.
  EXPECT_EQ(log(w), QStringLiteral("Operación finalizada."));
}

TEST_P(PruebaLimpiarDB, AFailedStatementIsMarkedAndChangesNothing) {
  sql(QStringLiteral("DROP TABLE Cantidades"));
  const QStringList antes = ocultos();
  frmLimpiarDB w(cdb(), zel);
  w.findChild<QCheckBox*>(QStringLiteral("chkEliminar_0"))->setChecked(true);
  mensajes->responder(vb::Yes);
  w.Aceptar();
  EXPECT_EQ(ocultos(), antes);
  // The log stops at the error, with neither a count nor the closing line after it.
  EXPECT_EQ(log(w), QStringLiteral("Procesar elementos: Items. ..ERROR"));
  EXPECT_TRUE(boton(w, "Command2_1")->isEnabled());
  // The database object showed the failure.
  EXPECT_GE(mensajes->preguntas().size(), 2u);
  // A run cannot be repeated in the same window.
  w.Aceptar();
  EXPECT_EQ(log(w), QStringLiteral("Procesar elementos: Items. ..ERROR"));
}

TEST_P(PruebaLimpiarDB, WithoutAClockHookTheServerTimeComesFromTheDatabase) {
  RegistroServicios::Retirar<IRelojServidor>();
  const QDateTime t = ServiciosMantenimiento::FechaHoraServidor(cdb());
  ASSERT_TRUE(t.isValid());
  // Two minutes allow for a slow run or slightly different clocks, while a time read in the wrong
  // zone would still fail.
  EXPECT_LT(std::abs(t.secsTo(QDateTime::currentDateTime())), 120);
}

VELMORA_EN_CADA_MOTOR(PruebaLimpiarDB);

// Three months before 31 May would be 31 February, so the limit falls on the last day of that
// month, the 29th in 2024. The last case crosses into the previous year.
TEST(FechaLimiteLimpieza, DropsTheTimeAndCountsCalendarMonths) {
  struct {
    QDateTime ahora;
    int meses;
    QDateTime limite;
  } const casos[] = {
      {QDateTime(QDate(2024, 5, 15), QTime(10, 0)), 3, QDateTime(QDate(2024, 2, 15), QTime(0, 0))},
      {QDateTime(QDate(2024, 5, 31), QTime(23, 59)), 3, QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
      {QDateTime(QDate(2024, 1, 10), QTime(0, 0)), 12, QDateTime(QDate(2023, 1, 10), QTime(0, 0))},
  };
  for (const auto& c : casos) EXPECT_EQ(LimpiezaBaseDatos::FechaLimite(c.ahora, c.meses), c.limite);
}
