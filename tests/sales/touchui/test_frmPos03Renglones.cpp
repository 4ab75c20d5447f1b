// Lines of the touch sale (offscreen, each engine): a panel press and a
// typed code both end as a priced line, the quantity buttons change the
// selected line within their bounds, and a refused press adds nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "PruebaPos03.h"
#include "lineas/clsRenglonFactura.h"
#include "modelo/ui/DelegadoLineasPos.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "preguntas/IDialogosVenta.h"
#include "servicios/IEditorRenglonServicio.h"

class frmPos03Renglones : public PruebaPos03 {};

TEST_P(frmPos03Renglones, APressAddsThePricedLineAndShowsIt) {
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE", 2));
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  const LineaVenta& l = f.Venta().Renglones().Linea(1);
  EXPECT_EQ(l.idItem, "CAFE");
  EXPECT_EQ(l.Cant, Monto(2));
  EXPECT_EQ(l.PrecioUnitario, Monto::desdeDiezmilesimas(125000));
  EXPECT_EQ(l.idDeposito, "DEF");
  EXPECT_EQ(f.modeloVenta_->rowCount(), 1);
  EXPECT_TRUE(f.bVenta_[0]->isEnabled());
  EXPECT_TRUE(f.bCant_[1]->isVisible());
  EXPECT_FALSE(f.lblTotal_->text().isEmpty());
}

TEST_P(frmPos03Renglones, PressesThatMustNotAddAnything) {
  struct Caso {
    const char* nombre;
    const char* item;
    bool venta;  // the sale is still being composed
    int pitidos;
    bool sinListas = false;  // a point's preview where the point has no list for it
  };
  const Caso casos[] = {{"a folder", "", true, 0},
                        {"an unknown item", "NADA", true, 0},
                        {"a stored sale", "CAFE", false, 1},
                        {"a preview without the point's lists", "CAFE", true, 1, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPos03& f = ventana();
    f.Agregar(c.venta);
    SolicitudBoton s = boton(c.item);
    s.ListasSimuladas = c.sinListas;
    f.BotonPresionado(s);
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
    EXPECT_EQ(f.PitidosDados(), c.pitidos);
  }
}

TEST_P(frmPos03Renglones, ATypedCodeIsAddedOnEnterAndTheBoxEmptied) {
  entorno_->permisos.insert(frmPos03::kPermisoMostrarCodigo);
  frmPos03& f = ventana();
  ASSERT_TRUE(f.cmbItem_->isVisible());
  QTest::keyClicks(f.cmbItem_, QStringLiteral("TORTA"));
  QTest::keyClick(f.cmbItem_, Qt::Key_Return);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).idItem, "TORTA");
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(1));
  EXPECT_TRUE(f.cmbItem_->text().isEmpty());
  // An unknown code is dropped without a message; an empty box beeps.
  QTest::keyClicks(f.cmbItem_, QStringLiteral("NADA"));
  QTest::keyClick(f.cmbItem_, Qt::Key_Return);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_TRUE(f.cmbItem_->text().isEmpty());
  QTest::keyClick(f.cmbItem_, Qt::Key_Return);
  EXPECT_EQ(f.PitidosDados(), 1);
  // A scanner ending its code with Tab adds it too, and the box keeps the
  // focus for the next code.
  QTest::keyClicks(f.cmbItem_, QStringLiteral("CAFE"));
  QTest::keyClick(f.cmbItem_, Qt::Key_Tab);
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 2);
  EXPECT_TRUE(f.cmbItem_->text().isEmpty());
}

// A customer code typed in the code box is the sale's customer: the box
// shows whose it is when Enter is pressed or the box is left, so the
// cashier never sees another customer's name beside the code the sale
// takes; an unknown code shows no name.
TEST_P(frmPos03Renglones, ATypedCustomerCodeShowsItsName) {
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'DOS')");
  const struct Caso {
    const char* nombre;
    const char* codigo;
    Qt::Key tecla;  // Qt::Key_unknown: the box is left for the item box
    const char* cliente;
  } casos[] = {
      {"Enter", "C1", Qt::Key_Return, "UNO"},
      {"leaving the box", "C2", Qt::Key_unknown, "DOS"},
      {"an unknown code", "NADIE", Qt::Key_Return, ""},
  };
  entorno_->permisos.insert(frmPos03::kPermisoMostrarCodigo);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPos03& f = ventana();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.cmbCodigo_->setFocus(Qt::OtherFocusReason);
    f.cmbCodigo_->lineEdit()->selectAll();
    QTest::keyClicks(f.cmbCodigo_->lineEdit(), QString::fromLatin1(c.codigo));
    if (c.tecla == Qt::Key_unknown)
      f.cmbItem_->setFocus(Qt::TabFocusReason);
    else
      QTest::keyClick(f.cmbCodigo_->lineEdit(), c.tecla);
    QApplication::processEvents();
    EXPECT_EQ(f.cmbCodigo_->currentText(), QString::fromLatin1(c.codigo));
    EXPECT_EQ(f.txtNombreCliente_->text(), QString::fromLatin1(c.cliente));
  }
}

TEST_P(frmPos03Renglones, TheQuantityButtonsKeepTheirBounds) {
  struct Caso {
    int boton;
    qint32 tecleado;
    bool cancelado;
    qint64 queda;
  };
  // In order: each case starts from the quantity the one before left.
  const Caso casos[] = {{0, 0, false, 1}, {0, 12000, false, 9999}, {0, 7, false, 7},
                        {0, 2, true, 7},  {3, 0, false, 3},        {1, 0, false, 1}};
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE", 3));
  for (const auto& c : casos) {
    seleccionar(f, 0);
    f.PedirNumeroEntero = [&c](const QString&, qint32& n) {
      n = c.tecleado;
      return !c.cancelado;
    };
    f.bCant_Click(c.boton);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(c.queda)) << c.boton << " " << c.tecleado;
  }
}

// The program's own number prompt, as "x?" asks it when the opener gave
// the window none: what it was asked, and the number it answers.
class NumerosPos03 : public IDialogosVenta {
 public:
  std::vector<PeticionMonto> pedidas;
  std::optional<qint64> respuesta;  // none: cancelled
  bool PedirMontoDocumento(PeticionMonto& p) override {
    pedidas.push_back(p);
    if (!respuesta) return false;
    p.Valor = Monto(*respuesta);
    return true;
  }
};

// In the running program nobody hands the window a prompt of its own:
// "x?" asks through the sale's dialogs, in whole numbers on the touch
// keypad, and the selected line takes the number; cancelling leaves it.
TEST_P(frmPos03Renglones, TheAskedQuantityUsesTheProgramsOwnPrompt) {
  auto numeros = std::make_shared<NumerosPos03>();
  RegistroServicios::Instalar<IDialogosVenta>(numeros);
  struct Retiro {
    ~Retiro() { RegistroServicios::Retirar<IDialogosVenta>(); }
  } retiro;
  const struct {
    std::optional<qint64> tecleado;
    qint64 queda;
  } casos[] = {{5, 5}, {std::nullopt, 5}, {0, 1}};
  frmPos03& f = ventana();
  ASSERT_FALSE(f.PedirNumeroEntero);
  f.BotonPresionado(boton("CAFE", 3));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado ? std::to_string(*c.tecleado) : std::string("cancelled"));
    numeros->pedidas.clear();
    numeros->respuesta = c.tecleado;
    seleccionar(f, 0);
    f.bCant_Click(0);
    ASSERT_EQ(numeros->pedidas.size(), 1u);
    EXPECT_EQ(numeros->pedidas[0].Prompt, QStringLiteral("Favor introduzca una cantidad y pulse Enter"));
    EXPECT_TRUE(numeros->pedidas[0].ModoEntero);
    EXPECT_TRUE(numeros->pedidas[0].ForzarTouch);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(c.queda));
  }
}

TEST_P(frmPos03Renglones, LineButtonsWithoutASelectedLineSayWhy) {
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE"));
  f.rpVenta_->clearSelection();
  f.bRepetir_Click();
  EXPECT_EQ(mensajes_.ultima().texto, "Debe seleccionar primero un renglón para duplicarlo");
  f.bVarian_Click();
  EXPECT_EQ(mensajes_.ultima().texto, "Debe seleccionar primero un renglón para");
  f.bElim_Click();
  EXPECT_EQ(mensajes_.ultima().texto, TablaCadenas::zelVuzazir().texto(frmPos03::kCadenaSeleccione));
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
}

TEST_P(frmPos03Renglones, ANewLineCancelsADocumentDiscount) {
  frmPos03& f = ventana();
  f.BotonPresionado(boton("CAFE"));
  f.Venta().DescuentoGlobal(Monto(5));
  f.BotonPresionado(boton("TORTA"));
  EXPECT_TRUE(f.Venta().DescuentoGlobal().esCero());
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 2);
}

namespace {
class ServicioDeLaVisitaPos03 : public IEditorRenglonServicio {
 public:
  QString DescripcionRenglonVenta(qint32) const override {
    return QStringLiteral("\r\nPaciente: LUIS ALBERTO PEREZ\r\nPor: DRA01 (ODONTOLOGO), TEC02 (ASISTENTE DENTAL).");
  }
};
}  // namespace

// A service line at the touch till, on the screens a shop has: the item,
// the person served and the staff each on a line of their own in a row
// tall enough for the three, and the whole text in the row's tip.
TEST_P(frmPos03Renglones, UnServicioMuestraArticuloPacienteYPersonalEnSuFila) {
  for (const QSize pantalla : {QSize(1280, 800), QSize(1024, 768)}) {
    SCOPED_TRACE(pantalla.width());
    frmPos03& f = ventana();
    f.resize(pantalla);
    f.BotonPresionado(boton("CAFE"));
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    f.Venta().Renglones().SetEditorServicios(std::make_shared<ServicioDeLaVisitaPos03>());
    f.Venta().Renglones().LineaEditable(1).IndiceServicio = 1;
    f.RepintarVentaCompleta();
    QApplication::processEvents();
    const QModelIndex d = f.modeloVenta_->index(0, ModeloLineasPos::kColumnaDescripcion);
    const QStringList lineas = d.data().toString().split(QLatin1Char('\n'));
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[1], QStringLiteral("Paciente: LUIS ALBERTO PEREZ"));
    EXPECT_EQ(lineas[2], QStringLiteral("Por: DRA01 (ODONTOLOGO), TEC02 (ASISTENTE DENTAL)."));
    EXPECT_EQ(d.data(Qt::ToolTipRole).toString(), lineas.join(QLatin1Char('\n')));
    // Wrapped to the description's width, every word shows whole, and the
    // row is as tall as the wrapped lines.
    const QFontMetrics fm(f.rpVenta_->font());
    const int ancho = f.rpVenta_->columnWidth(ModeloLineasPos::kColumnaDescripcion);
    const QStringList enCelda = DelegadoLineasPos::LineasEnCelda(d.data().toString(), fm, ancho - 6);
    EXPECT_GE(enCelda.size(), 3);
    for (const QString& l : enCelda) EXPECT_FALSE(l.contains(QChar(0x2026))) << l.toStdString();
    EXPECT_GE(f.rpVenta_->rowHeight(0), int(enCelda.size()) * fm.lineSpacing());
  }
}

// The access key of a button that is off (the payment buttons of a sale
// without lines) types nothing into the code or the customer box.
TEST_P(frmPos03Renglones, TheAccessKeyOfADisabledButtonTypesNothingIntoTheBox) {
  entorno_->permisos.insert(frmPos03::kPermisoMostrarCodigo);
  frmPos03& f = ventana();
  ASSERT_FALSE(f.bVenta_[0]->isEnabled());
  ASSERT_FALSE(f.bVenta_[1]->isEnabled());
  f.cmbItem_->setFocus();
  QTest::keyClicks(f.cmbItem_, QStringLiteral("CA"));
  for (Qt::Key k : {Qt::Key_E, Qt::Key_O, Qt::Key_Z}) QTest::keyClick(f.cmbItem_, k, Qt::AltModifier);
  EXPECT_EQ(f.cmbItem_->text(), "CA");
  QTest::keyClick(f.cmbItem_, Qt::Key_F);
  EXPECT_EQ(f.cmbItem_->text(), "CAf");
  f.cmbCodigo_->setFocus();
  for (Qt::Key k : {Qt::Key_E, Qt::Key_O}) QTest::keyClick(f.cmbCodigo_, k, Qt::AltModifier);
  EXPECT_EQ(f.CodigoDelCliente(), "DEF");
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

namespace {
// The sale's service lines as the program keeps them: the sale's patient
// belongs to the customer the lines know; naming another forgets it.
class PacienteDeLaVentaPos03 : public IEditorRenglonServicio {
 public:
  void PacienteVenta(const QString& p) override { paciente = p; }
  QString PacienteVenta() const override { return paciente; }
  void EstablecerCliente(const QString& c) override {
    if (cliente.compare(c, Qt::CaseInsensitive) != 0) paciente.clear();
    cliente = c;
  }
  QString cliente, paciente;
};
}  // namespace

// The reception's visit at the till: its patient is still the service
// lines' when the sale is posted, which names the sale's customer to them
// again; a sale turned to another customer does not keep him.
TEST_P(frmPos03Renglones, ElPacienteDeLaVisitaLlegaAlGuardarLaVenta) {
  for (const char* otro : {"C1", "DEF"}) {
    SCOPED_TRACE(otro);
    frmPos03& f = ventana();
    auto servicios = std::make_shared<PacienteDeLaVentaPos03>();
    f.Venta().Renglones().SetEditorServicios(servicios);
    f.EstablecerClientePacienteDesdeAtencion(QStringLiteral("C1"), QStringLiteral("P1"));
    // What the posting does first.
    f.Venta().Renglones().Servicios().EstablecerCliente(QString::fromLatin1(otro));
    EXPECT_EQ(servicios->PacienteVenta(), QLatin1String(otro) == QLatin1String("C1") ? QStringLiteral("P1") : QString());
  }
}

VELMORA_EN_CADA_MOTOR(frmPos03Renglones);
