#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "EntornoTemporal.h"
#include "TablasMantenimiento.h"
#include "clsZelVuzazir.h"
#include "mantenimiento/TareasDB.h"
#include "mantenimiento/ui/frmTareasDB.h"
#include "texto/Win1252.h"

class PruebaTareasDB : public PruebaMantenimiento {
 protected:
  void SetUp() override {
    PruebaMantenimiento::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tablas::crearValores(db());
    tablas::crearInventario(db());
    tablas::crearSeriales(db());
    sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('TARDB003', 1, 0)"));
  }

  // Ledger rows with the item they carry and whether they need serials;
  // each gets one serial row with no composite item yet.
  void ledger(const std::vector<std::tuple<int, QString, int, int>>& filas) {
    for (const auto& [id, item, req, reqComp] : filas) {
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, idItem, RequiereSeriales, "
                         "RequiereSerialesCompuesto) VALUES (%1, '%2', %3, %4)")
              .arg(id)
              .arg(item)
              .arg(req)
              .arg(reqComp));
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idSerial, idMovimientoInventario, "
                         "idItemCompuesto) VALUES (%1, %1, 'PREVIO')")
              .arg(id));
    }
  }

  QStringList compuestos() {
    return columna(QStringLiteral("SELECT COALESCE(idItemCompuesto, '<null>') FROM MovimientoInventario_Seriales_A"));
  }
  qint64 variable() { return numero(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'TARDB003'")); }

  QPushButton* boton(QWidget& w, const char* n) { return w.findChild<QPushButton*>(QString::fromLatin1(n)); }
  QString log(QWidget& w) { return w.findChild<QPlainTextEdit*>(QStringLiteral("txtProceso"))->toPlainText(); }

  // Opens the window on the task and types the number it asks for.
  void confirmar(frmTareasDB& w, const QString& tecleado) {
    w.TipoOperacion(TareasDB::kConversionSeriales);
    w.show();
    auto* numero = w.findChild<QLineEdit*>(QStringLiteral("txtNumero"));
    numero->clear();
    QTest::keyClicks(numero, tecleado);
  }

  EntornoTemporal entorno;
  clsZelVuzazir zel;
};

TEST_P(PruebaTareasDB, OnlyTheExactNumberEnablesNextAndAWrongOneRunsNothing) {
  ledger({{1, QStringLiteral("A"), 1, 0}});
  frmTareasDB w(cdb(), zel);
  const QString n = QString::number(w.NumeroConfirmacion());
  ASSERT_GE(w.NumeroConfirmacion(), 56789);
  ASSERT_LE(w.NumeroConfirmacion(), 90124);
  QString otraCifra = n;
  otraCifra[4] = otraCifra[4] == u'1' ? u'2' : u'1';
  for (const QString& mal : {QStringLiteral("0") + n, QStringLiteral(" ") + n, n + QStringLiteral(" "),
                             QStringLiteral("+") + n, n.left(4), otraCifra, QString()}) {
    confirmar(w, mal);
    EXPECT_FALSE(boton(w, "bSiguiente")->isEnabled()) << '"' << mal.toStdString() << '"';
    QTest::mouseClick(boton(w, "bSiguiente"), Qt::LeftButton);
  }
  EXPECT_EQ(w.Etapa(), 0);
  EXPECT_FALSE(w.Listo());
  EXPECT_EQ(variable(), 0);
  EXPECT_EQ(compuestos(), QStringList{QStringLiteral("PREVIO")});
  EXPECT_TRUE(mensajes->preguntas().empty());
  EXPECT_TRUE(log(w).isEmpty());

  confirmar(w, n);
  EXPECT_TRUE(boton(w, "bSiguiente")->isEnabled());
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblNumero"))->text(),
            QStringLiteral("Para continuar esta operación tipee el número ") + n +
                QStringLiteral(" en el siguiente campo y haga clic en Siguiente"));
}

TEST_P(PruebaTareasDB, ConvertsTheSerialsCommitsAndMarksTheTaskDone) {
  ledger({{1, QStringLiteral("A"), 1, 0},
          {2, QStringLiteral("B"), 0, 1},
          {3, QStringLiteral("C"), 0, 0},
          {4, QStringLiteral(""), 1, 1}});
  frmTareasDB w(cdb(), zel);
  confirmar(w, QString::number(w.NumeroConfirmacion()));
  QTest::mouseClick(boton(w, "bSiguiente"), Qt::LeftButton);

  EXPECT_TRUE(w.Listo());
  EXPECT_EQ(variable(), 1);
  // Row 3 needs no serials and keeps its value; an empty item code is stored as NULL.
  EXPECT_EQ(compuestos(), (QStringList{QStringLiteral("<null>"), QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("PREVIO")}));
  EXPECT_EQ(w.Etapa(), 1);
  EXPECT_FALSE(boton(w, "bSiguiente")->isEnabled());
  EXPECT_TRUE(boton(w, "bCerrar")->isEnabled());
  EXPECT_EQ(cdb().NivelTransaccion(), 0);
  EXPECT_EQ(log(w), QStringLiteral("Iniciar transacción...... ...OK\nRegistrando Tarea... ...OK\n"
                                   "Convirtiendo Seriales Tabla Principal... ...OK\n"
                                   "Finalizando Transacción Favor Esperar... ...OK"));
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Transacción realizada con éxito"));
  EXPECT_EQ(mensajes->ultima().titulo, zel.NombreProducto());

  // The log is kept in the data folder, named after the task.
  ASSERT_FALSE(w.ArchivoLog().isEmpty());
  const QFileInfo archivo(w.ArchivoLog());
  EXPECT_EQ(archivo.absolutePath(), QDir::cleanPath(zel.RutaArchivoDatos(true) + QStringLiteral("/Logs")));
  EXPECT_TRUE(archivo.fileName().startsWith(QStringLiteral("Conversión Tablas Seriales_")));
  QFile f(w.ArchivoLog());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(Win1252::aTexto(f.readAll()), log(w));
}

TEST_P(PruebaTareasDB, ALedgerWithNothingToConvertStillCommits) {
  ledger({{1, QStringLiteral("A"), 0, 0}});
  frmTareasDB w(cdb(), zel);
  confirmar(w, QString::number(w.NumeroConfirmacion()));
  QTest::mouseClick(boton(w, "bSiguiente"), Qt::LeftButton);
  EXPECT_TRUE(w.Listo());
  EXPECT_EQ(variable(), 1);
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Transacción realizada con éxito"));
}

TEST_P(PruebaTareasDB, AFailingUpdateRollsBackEverythingAndLeavesTheTaskPending) {
  ledger({{1, QStringLiteral("A"), 1, 0}, {2, QStringLiteral("B"), 1, 0}, {3, QStringLiteral("ROTO"), 1, 0},
          {4, QStringLiteral("D"), 1, 0}});
  frmTareasDB w(cdb(), zel);
  confirmar(w, QString::number(w.NumeroConfirmacion()));
  QTest::mouseClick(boton(w, "bSiguiente"), Qt::LeftButton);

  EXPECT_FALSE(w.Listo());
  EXPECT_EQ(variable(), 0);
  EXPECT_EQ(compuestos(), QStringList(4, QStringLiteral("PREVIO")));
  EXPECT_EQ(cdb().NivelTransaccion(), 0);
  const QString texto = log(w);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("Iniciar transacción...... ...OK\nRegistrando Tarea... ...OK\n"
                                              "Convirtiendo Seriales Tabla Principal... ...ERROR")))
      << texto.toStdString();
  EXPECT_TRUE(texto.endsWith(QStringLiteral("\nAbortando Transacción Favor Esperar... ...OK"))) << texto.toStdString();
  EXPECT_TRUE(boton(w, "bCerrar")->isEnabled());
  // No box while the transaction was open: the only one is the result.
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Transacción NO realizada"));
  EXPECT_TRUE(QFile::exists(w.ArchivoLog()));
}

TEST_P(PruebaTareasDB, WhenTheTransactionCannotBeginNothingRuns) {
  ledger({{1, QStringLiteral("A"), 1, 0}});
  // A transaction of the caller's: an inner level would never commit on its own.
  ASSERT_TRUE(cdb().vBeginTrans());
  frmTareasDB w(cdb(), zel);
  confirmar(w, QString::number(w.NumeroConfirmacion()));
  QTest::mouseClick(boton(w, "bSiguiente"), Qt::LeftButton);
  EXPECT_EQ(log(w), QStringLiteral("Iniciar transacción...... ...ERROR"));
  EXPECT_TRUE(boton(w, "bCerrar")->isEnabled());
  EXPECT_FALSE(w.Listo());
  EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Transacción NO realizada"));
  EXPECT_EQ(cdb().NivelTransaccion(), 1) << "the caller's transaction was touched";
  cdb().vRollBackTrans();
  EXPECT_EQ(variable(), 0);
  EXPECT_EQ(compuestos(), QStringList{QStringLiteral("PREVIO")});
}

TEST_P(PruebaTareasDB, APendingTaskIsTheVariableAtZero) {
  EXPECT_EQ(TareasDB::TareaPendiente(cdb()), TareasDB::kConversionSeriales);
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 1 WHERE idVariable = 'TARDB003'"));
  EXPECT_EQ(TareasDB::TareaPendiente(cdb()), 0);
  sql(QStringLiteral("DELETE FROM Valores"));
  EXPECT_EQ(TareasDB::TareaPendiente(cdb()), 0);
}

VELMORA_EN_CADA_MOTOR(PruebaTareasDB);
