#pragma once
// The goods window on each engine over the zero-stock shop (articles with
// stock in the main warehouse and the shop, lots, a composite), with
// supplier P01, the occasional supplier OCA, the warehouse PRINCIPAL open
// for entries and exits, and a tax of 12 %. The user's rights are all held
// but those the test takes away; every prompt records whether a
// transaction was open when it was asked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "../mercancia/PruebaExistenciaCero.h"
#include "MensajesGuionados.h"
#include "mercancia/clsRenglonESInventario.h"
#include "mercancia/ui/frmIngresoMercancia.h"
#include "taxes/clsImpuesto.h"

// The scripted prompts, each with the transaction level of the database
// at the moment it was asked.
class MensajesVigilados : public MensajesGuionados {
 public:
  explicit MensajesVigilados(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    niveles.push_back(db_.NivelTransaccion());
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  bool algunaEnTransaccion() const {
    for (int n : niveles)
      if (n > 0) return true;
    return false;
  }
  std::vector<int> niveles;

 private:
  clsDB& db_;
};

// A report engine that keeps what it was asked.
class ReportesAnotados : public IServicioReportes {
 public:
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;
};

class PruebaVentanaMercancia : public PruebaExistenciaCero {
 protected:
  void SetUp() override {
    PruebaExistenciaCero::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    vigilados_ = std::make_unique<MensajesVigilados>(db_);
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, ProveedorOcasional) VALUES ('OCA', "
                       "'OCASIONAL', 1)"));
    for (const char* d : {"PRINCIPAL", "TIENDA"})
      if (cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = '%1'").arg(QLatin1String(d))) == 0)
        sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleEntrada, "
                           "DisponibleSalida) VALUES ('DEF', '%1', '%1', 1, 1)")
                .arg(QLatin1String(d)));
    e_.db = &db_;
    e_.inventario = QStringLiteral("DEF");
    e_.sesion.usuario = QStringLiteral("ana");
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e_.permiso = [this](qint32 p) { return !negados_.contains(p); };
    e_.impuesto = [] { return impuestoGeneral(); };
    e_.recibeEntradasWeb = [this] { return recibe_; };
    e_.esServidorWeb = [this] { return servidor_; };
    e_.reportes = std::make_shared<ReportesAnotados>();
    e_.abrirItem = [this](QWidget*, const QString& i) { itemsAbiertos_ << i; };
    e_.mostrarBusqueda = [this](QWidget*, const QString& titulo, const QString& sql) {
      busquedas_ << titulo;
      consultas_ << sql;
    };
    e_.imprimirEtiquetas = [this](QWidget*, clsRenglonESInventario& r, const QString& prefijo) {
      etiquetas_ << prefijo + QString::number(r.Renglones());
    };
  }
  void TearDown() override {
    vigilados_.reset();
    PruebaExistenciaCero::TearDown();
  }

  ReportesAnotados& reportes() { return static_cast<ReportesAnotados&>(*e_.reportes); }

  // The window of a mode, its lists filled, as the card framework leaves it
  // (with an opener's first value when given).
  std::unique_ptr<frmIngresoMercancia> abrir(ModoFichaMercancia modo, const QVariant& extra = {}) {
    auto f = std::make_unique<frmIngresoMercancia>(e_, modo);
    if (extra.isValid()) f->local_InfoAdicional(extra);
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    return f;
  }
  // The supplier typed in the code box and confirmed.
  void proveedor(frmIngresoMercancia& f, const QString& codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // A line typed in the strip: item, quantity, cost (and discount), each
  // confirmed with Enter, the last one storing it.
  void renglon(frmIngresoMercancia& f, const QString& item, const QString& cantidad, const QString& costo) {
    // Typed on the box itself, where a display sends the keys.
    f.cmbItem()->setFocus();
    f.cmbItem()->lineEdit()->clear();
    QTest::keyClicks(f.cmbItem(), item);
    QTest::keyClick(f.cmbItem(), Qt::Key_Return);
    f.txtCantidad()->clear();
    QTest::keyClicks(f.txtCantidad(), cantidad);
    QTest::keyClick(f.txtCantidad(), Qt::Key_Return);
    if (f.cmbUnidad()->count() > 1) QTest::keyClick(f.cmbUnidad(), Qt::Key_Return);
    f.txtCU()->clear();
    QTest::keyClicks(f.txtCU(), costo);
    QTest::keyClick(f.txtCU(), Qt::Key_Return);
    // With the discount right the discount is the last field.
    if (f.txtDescuento()->isEnabled() && !f.txtDescuento()->isReadOnly())
      QTest::keyClick(f.txtDescuento(), Qt::Key_Return);
  }
  // A key released on a control of the window.
  static void soltar(QWidget* w, Qt::Key k) { QTest::keyRelease(w, k); }

  EntornoMercancia e_;
  std::unique_ptr<MensajesVigilados> vigilados_;
  QSet<qint32> negados_;
  bool recibe_ = false;
  bool servidor_ = false;
  QStringList itemsAbiertos_;
  QStringList busquedas_;
  QStringList consultas_;
  QStringList etiquetas_;
};
