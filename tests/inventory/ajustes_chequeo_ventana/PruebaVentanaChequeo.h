#pragma once
// The stock check window on each engine over a small shop. Warehouses of
// DEF: DEF (the seeded one), TIENDA and LEJOS (regular), NOAJ (not open to
// adjustments) and EXT (of an external database). In DEF: A 5 (unit cost
// 2), F 3.5 (cost 1, barcode 7700F), lots L1 4 and L2 6 of L (cost 3) and
// the serialised S 2 (cost 10); Z holds nothing. TIENDA holds 1 of A and
// LEJOS 9 of F. The session, rights, clock, prompts and report engine are
// the shared window fixture's.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

#include "../ajustes_comun/PruebaVentanaInventario.h"
#include "IServicioReportes.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "ajustes/ChequeosGuardados.h"
#include "ajustes/ModeloRenglonesChequeo.h"
#include "ajustes/clsRenglonChequeo.h"
#include "ajustes/ui/frmChequeoInventario.h"
#include "clsDB.h"
#include "entorno/RegionalVelmora.h"
#include "ui/CamposFormulario.h"

using MensajesChequeo = MensajesVentanaInventario;
using BitacoraVentanaChequeo = BitacoraEventosInventario;
using ReportesChequeo = ReportesVentanaInventario;

class PruebaVentanaChequeo
    : public PruebaVentanaInventario<frmChequeoInventario::Entorno, BitacoraEventosInventario> {
 protected:
  void SetUp() override {
    PruebaVentanaInventario::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    CamposFormulario::establecerGlobo([this](QWidget*, const QString& t, const QString&, int) { globos_ << t; });
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
    departamento(QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana')"));
    for (const char* d : {"TIENDA", "LEJOS"})
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', '%1', '%1')")
              .arg(QLatin1String(d)));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleAjuste) VALUES ('DEF', "
                       "'NOAJ', 'Sin ajustes', 0)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, idDBExterna, InvExterna, "
                       "DepositoExterno) VALUES ('DEF', 'EXT', 'Sucursal 2', 1, 'SUC2', 'DEF', 'PRINCIPAL')"));
    for (const char* i : {"A", "F", "L", "Z"}) {
      item(QString::fromLatin1(i));
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    }
    item(QStringLiteral("S"), 0, true);
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    const struct {
      const char* item;
      int costo;
    } costos[] = {{"A", 2}, {"F", 1}, {"L", 3}, {"S", 10}, {"Z", 4}};
    for (const auto& c : costos)
      sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = %1 WHERE Inv = 'DEF' AND idItem = '%2'")
              .arg(c.costo)
              .arg(QLatin1String(c.item)));
    sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES ('7700F', 'F', 'UND')"));
    const QString def = QStringLiteral("DEF"), und = QStringLiteral("UND");
    existencia(def, def, QStringLiteral("A"), und, QStringLiteral("5"));
    existencia(def, def, QStringLiteral("F"), und, QStringLiteral("3.5"));
    existencia(def, def, QStringLiteral("L"), und, QStringLiteral("4"), QStringLiteral("L1"));
    existencia(def, def, QStringLiteral("L"), und, QStringLiteral("6"), QStringLiteral("L2"));
    existencia(def, def, QStringLiteral("S"), und, QStringLiteral("2"));
    existencia(def, def, QStringLiteral("Z"), und, QStringLiteral("0"));
    existencia(def, QStringLiteral("TIENDA"), QStringLiteral("A"), und, QStringLiteral("1"));
    existencia(def, QStringLiteral("LEJOS"), QStringLiteral("F"), und, QStringLiteral("9"));
    e_.preguntarOpciones = [this](const QString& titulo, const QStringList& opciones, qint32 preseleccion) {
      preguntas_.push_back({titulo, opciones, preseleccion});
      return opcion_;
    };
    e_.elegirChequeo = [this](QWidget*, ChequeosGuardados&) { return revision_; };
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    CamposFormulario::establecerPitido({});
    PruebaVentanaInventario::TearDown();
  }

  std::unique_ptr<frmChequeoInventario> abrir() {
    auto f = std::make_unique<frmChequeoInventario>(e_);
    EXPECT_TRUE(f->LlenarCodigo());
    mostrar(*f);
    return f;
  }
  // The warehouse typed into the code box and Enter: a new check.
  void comenzar(frmChequeoInventario& f, const QString& deposito = QStringLiteral("DEF")) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(deposito);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // A count typed into the count box and Enter.
  void contar(frmChequeoInventario& f, const QString& cantidad) {
    QLineEdit* t = f.txtNuevaCantidad(0);
    t->setFocus();
    t->selectAll();
    if (!cantidad.isEmpty()) QTest::keyClicks(t, local(cantidad));
    else t->clear();
    QTest::keyClick(t, Qt::Key_Return);
  }
  // A code scanned into the search box (as the scanner hands it, spaces
  // and all), then Enter.
  void buscar(frmChequeoInventario& f, const QString& texto) {
    f.txtBusqueda()->setFocus();
    f.txtBusqueda()->setText(texto);
    QTest::keyClick(f.txtBusqueda(), Qt::Key_Return);
  }
  // item/lot of each line, in order.
  static QString claves(const frmChequeoInventario& f) {
    QString t;
    for (const LineaChequeo& l : f.Renglones().Lineas()) t += l.idItem + QLatin1Char('/') + l.ItemCapaCodigo + QLatin1Char(' ');
    return t;
  }
  static QString local(QString invariante) {
    return invariante.replace(QLatin1Char('.'), RegionalVelmora::locale().decimalPoint());
  }
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
  QStringList textos(QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
  }
  int filaSeleccionada(const frmChequeoInventario& f) {
    const QModelIndexList s = f.lvChequeo()->selectionModel()->selectedRows();
    return s.size() == 1 ? s.front().row() + 1 : 0;
  }
  QString cantidades() { return CantidadesGuardadas(db()); }

  struct PreguntaOpciones {
    QString titulo;
    QStringList opciones;
    qint32 preseleccion = 0;
  };

  QStringList globos_;
  int pitidos_ = 0;
  // What the items question answers: 3, the items without serials.
  qint32 opcion_ = clsRenglonChequeo::SinSeriales;
  std::vector<PreguntaOpciones> preguntas_;
};
