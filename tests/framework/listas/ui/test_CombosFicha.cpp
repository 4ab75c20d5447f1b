// Combo boxes bound to record cards: which key the card opens on, when the
// user is asked, what the combo shows after the card closes, and what Enter
// and Space do in a document window's combo. Cards, the search window and
// the card registry are stand-ins that record what they were asked; the
// refill runs its SQL on both engines.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

#include <optional>
#include <vector>

#include "ServicioPrestado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ServiciosCombosFicha.h"
#include "listas/ui/CombosFicha.h"
#include "listas/ui/DelegadoCodigoNombre.h"
#include "listas/ui/FiltroComboFicha.h"
#include "listas/ui/ListasLargas.h"
#include "ServicioPrestado.h"
#include "ServiciosRegistroFichas.h"

#include <QTest>

namespace {

class FichasGrabadas : public ServiciosCombosFicha {
 public:
  FichasGrabadas() { PrestarServicio<ServiciosCombosFicha>(this); }
  ~FichasGrabadas() override { RegistroServicios::Retirar<ServiciosCombosFicha>(); }

  bool AbrirFicha(const AperturaFicha& a, QString& claveDevuelta) override {
    aperturas.push_back(a);
    claveDevuelta = devolver;
    return abre;
  }
  bool VentanaBusqueda(const QString& vSQL, QString& Resultado, const QString&, QObject*, qint32,
                       const QString&) override {
    busquedas.push_back(vSQL);
    Resultado = resultadoBusqueda;
    return busquedaMostrada;
  }

  std::vector<AperturaFicha> aperturas;
  std::vector<QString> busquedas;
  QString devolver;
  bool abre = true;
  QString resultadoBusqueda;
  bool busquedaMostrada = true;
};

// Card 0 is the customers' card.
class RegistroDePrueba : public ServiciosRegistroFichas {
 public:
  RegistroDePrueba() { PrestarServicio<ServiciosRegistroFichas>(this); }
  ~RegistroDePrueba() override { RegistroServicios::Retirar<ServiciosRegistroFichas>(); }
  QString TituloFicha(qint32 ficha) override { return ficha == 0 ? QStringLiteral("Clientes") : QString(); }
  QString CadenaBusquedaFicha(BusquedaFicha& b) override {
    ultimaBusqueda = b;
    return QStringLiteral("SELECT idCliente FROM Clientes WHERE Nombre LIKE 'x'");
  }
  QString CadenaExisteRegistro(qint32 ficha, const QString& codigo) override {
    if (ficha != 0) return {};
    return QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = '") + codigo + u'\'';
  }
  bool TablaClaveFicha(qint32 ficha, QString& tabla, QString& campo) override {
    if (ficha != 0) return false;
    tabla = QStringLiteral("Clientes");
    campo = QStringLiteral("idCliente");
    return true;
  }
  std::optional<BusquedaFicha> ultimaBusqueda;
};

class PruebaCombosFicha : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "CREATE TABLE Clientes (idCliente VARCHAR(12) NOT NULL PRIMARY KEY, Nombre VARCHAR(40) NULL)")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
        "INSERT INTO Clientes VALUES ('DEF', 'Contado'), ('C001', 'Ana'), ('C002', 'Luis'), ('C003', 'Eva')")));
    ventana_.setWindowTitle(QStringLiteral("Factura"));
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // A list combo (not editable) or an editable one, filled from the table.
  void llenar(QComboBox& c, bool editable) {
    c.setEditable(editable);
    ASSERT_TRUE(CombosFicha::LlenarComboCodigo(&c, sqlClientes(), QStringLiteral("idCliente"), true, false, 0, false,
                                               false, &db_));
  }
  static QString sqlClientes() { return QStringLiteral("SELECT idCliente FROM Clientes ORDER BY idCliente"); }
  CombosFicha::OpcionesFichaCombo opcionesAgregar() {
    CombosFicha::OpcionesFichaCombo o;
    o.RegistroUnico = false;
    o.PermitirAgregar = true;
    o.db = &db_;
    return o;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  FichasGrabadas fichas_;
  RegistroDePrueba registro_;
  clsDB db_;
  QWidget ventana_;
};

TEST_P(PruebaCombosFicha, QueClaveAbreLaFicha) {
  struct Caso {
    const char* nombre;
    bool editable;
    const char* muestra;  // entry selected, or text typed (editable)
    std::optional<int> respuesta;  // the question's answer; none: not asked
    bool abre;
    const char* clave;
    const char* propuesta;
  };
  const Caso casos[] = {
      {"DEF opens blank without asking", false, "DEF", std::nullopt, true, "", ""},
      {"another element asks; No opens it", false, "C002", vb::No, true, "C002", ""},
      {"another element asks; Yes opens blank", false, "C002", vb::Yes, true, "", ""},
      {"typed new code proposed", true, "c009", std::nullopt, true, "", "c009"},
      {"typed existing code opens it", true, "c003", std::nullopt, true, "C003", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fichas_.aperturas.clear();
    mensajes_.limpiar();
    QComboBox combo(&ventana_);
    llenar(combo, c.editable);
    if (c.editable) combo.setEditText(QString::fromLatin1(c.muestra));
    else combo.setCurrentIndex(combo.findText(QString::fromLatin1(c.muestra)));
    if (c.respuesta) mensajes_.responder(*c.respuesta);
    auto o = opcionesAgregar();
    CombosFicha::AbrirFichaCombo(&ventana_, &combo, 0, sqlClientes(), QStringLiteral("idCliente"), o);
    if (c.respuesta) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("¿Desea agregar un nuevo elemento a la ficha Clientes?"));
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Factura"));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    ASSERT_EQ(fichas_.aperturas.size(), c.abre ? 1u : 0u);
    const auto& a = fichas_.aperturas.front();
    EXPECT_EQ(a.Ficha, 0);
    EXPECT_EQ(a.Clave, QString::fromLatin1(c.clave));
    EXPECT_EQ(a.ClaveAgregar, QString::fromLatin1(c.propuesta));
    EXPECT_EQ(a.FPadre, &ventana_);
    EXPECT_FALSE(a.RegistroUnico);
  }
}

TEST_P(PruebaCombosFicha, SinSeleccionNoPasaNadaYLaFichaQueNoAbreDejaElCombo) {
  QComboBox combo(&ventana_);
  llenar(combo, false);
  combo.setCurrentIndex(-1);
  CombosFicha::AbrirFichaCombo(&ventana_, &combo, 0, sqlClientes(), QStringLiteral("idCliente"));
  EXPECT_TRUE(fichas_.aperturas.empty());

  combo.setCurrentIndex(2);
  fichas_.abre = false;
  fichas_.devolver = QStringLiteral("C003");
  CombosFicha::OpcionesFichaCombo o;
  o.db = &db_;
  CombosFicha::AbrirFichaCombo(&ventana_, &combo, 0, QStringLiteral("SELECT * FROM NoExiste"),
                               QStringLiteral("idCliente"), o);
  ASSERT_EQ(fichas_.aperturas.size(), 1u);
  EXPECT_TRUE(fichas_.aperturas[0].RegistroUnico);
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaCombosFicha, AlCerrarSeRellenaYMuestraLaClaveDevuelta) {
  QComboBox combo(&ventana_);
  llenar(combo, false);
  combo.setCurrentIndex(1);
  // The card added a customer and returns it.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Clientes VALUES ('C004', 'Nora')")));
  fichas_.devolver = QStringLiteral("C004");
  CombosFicha::OpcionesFichaCombo o;
  o.db = &db_;
  CombosFicha::AbrirFichaCombo(&ventana_, &combo, 0, sqlClientes(), QStringLiteral("idCliente"), o);
  EXPECT_EQ(combo.count(), 5);
  EXPECT_EQ(combo.currentText(), QStringLiteral("C004"));

  // A key the table lacks leaves the first entry.
  fichas_.devolver = QStringLiteral("NOHAY");
  CombosFicha::AbrirFichaCombo(&ventana_, &combo, 0, sqlClientes(), QStringLiteral("idCliente"), o);
  EXPECT_EQ(combo.currentIndex(), 0);

  // Not limited to valid entries: the key goes into the text, nothing is refilled.
  QComboBox libre(&ventana_);
  libre.setEditable(true);
  libre.setEditText(QStringLiteral("C001"));
  fichas_.devolver = QStringLiteral("C777");
  o.SoloEntradaValida = false;
  CombosFicha::AbrirFichaCombo(&ventana_, &libre, 0, sqlClientes(), QStringLiteral("idCliente"), o);
  EXPECT_EQ(libre.currentText(), QStringLiteral("C777"));
  EXPECT_EQ(libre.count(), 0);
}

TEST_P(PruebaCombosFicha, EnterYEspacioEnUnDocumento) {
  CombosFicha::OpcionesTeclaFicha o;
  o.db = &db_;
  QComboBox combo(&ventana_);
  combo.setEditable(true);

  // The exact code of an existing customer needs no search.
  combo.setEditText(QStringLiteral("C002"));
  int tecla = 13;
  CombosFicha::ComboFichaKeyPress(&ventana_, &combo, 0, tecla, o);
  EXPECT_EQ(tecla, 13);
  EXPECT_TRUE(fichas_.busquedas.empty());

  // An entry selected: Enter passes unchanged.
  combo.addItem(QStringLiteral("C001"));
  combo.setCurrentIndex(0);
  CombosFicha::ComboFichaKeyPress(&ventana_, &combo, 0, tecla, o);
  EXPECT_TRUE(fichas_.busquedas.empty());

  // Anything else is searched; the chosen key replaces the text.
  combo.setEditText(QStringLiteral("ana"));
  fichas_.resultadoBusqueda = QStringLiteral("C001");
  for (bool pasar : {false, true}) {
    SCOPED_TRACE(pasar);
    o.PasarEnter = pasar;
    combo.setEditText(QStringLiteral("ana"));
    tecla = 13;
    CombosFicha::ComboFichaKeyPress(&ventana_, &combo, 0, tecla, o);
    EXPECT_EQ(tecla, pasar ? 13 : 0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("C001"));
  }
  ASSERT_TRUE(registro_.ultimaBusqueda);
  EXPECT_EQ(registro_.ultimaBusqueda->texto, QStringLiteral("ana"));
  EXPECT_EQ(registro_.ultimaBusqueda->patronColumnas, QStringLiteral("alllllllll"));
  EXPECT_TRUE(fichas_.aperturas.empty());

  // Nothing chosen: the card opens to add the typed code.
  fichas_.resultadoBusqueda.clear();
  o.AbrirFichaSiVacio = true;
  combo.setEditText(QStringLiteral("NUEVO"));
  tecla = 13;
  CombosFicha::ComboFichaKeyPress(&ventana_, &combo, 0, tecla, o);
  EXPECT_EQ(tecla, 0);
  ASSERT_EQ(fichas_.aperturas.size(), 1u);
  EXPECT_EQ(fichas_.aperturas[0].ClaveAgregar, QStringLiteral("NUEVO"));
  EXPECT_TRUE(fichas_.aperturas[0].PermitirAgregar);

  // Space opens the card; DEF is left alone when asked.
  tecla = 32;
  CombosFicha::ComboFichaKeyPress(&ventana_, &combo, 0, tecla, o);
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(fichas_.aperturas.size(), 2u);
  o.IgnorarDEF = true;
  combo.setEditText(QStringLiteral("def"));
  tecla = 32;
  CombosFicha::ComboFichaKeyPress(&ventana_, &combo, 0, tecla, o);
  EXPECT_EQ(tecla, 32);
  EXPECT_EQ(fichas_.aperturas.size(), 2u);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaCombosFicha, ElFiltroDeTeclasSeTragaLoUsado) {
  QComboBox combo(&ventana_);
  combo.setEditable(true);
  CombosFicha::OpcionesTeclaFicha o;
  o.db = &db_;
  new FiltroComboFicha(&ventana_, &combo, 0, o);
  combo.setEditText(QStringLiteral("C00"));
  QTest::keyClick(&combo, Qt::Key_Space);
  EXPECT_EQ(combo.currentText(), QStringLiteral("C00"));
  EXPECT_EQ(fichas_.aperturas.size(), 1u);
  QTest::keyClick(&combo, Qt::Key_A);
  EXPECT_EQ(combo.currentText(), QStringLiteral("C00a"));
}

TEST_P(PruebaCombosFicha, UnaTablaLargaSeLlenaPorPaginas) {
  ASSERT_TRUE(db_.vBeginTrans());
  auto insertar = db_.Preparar(QStringLiteral("INSERT INTO Clientes VALUES (?, ?)"));
  for (int i = 100; i < 100 + CombosFicha::kUmbralListaLarga; ++i)
    ASSERT_TRUE(insertar->Ejecutar({QStringLiteral("X%1").arg(i), QStringLiteral("n")}));
  insertar.reset();
  ASSERT_TRUE(db_.vCommitTrans());
  QComboBox combo(&ventana_);
  ASSERT_TRUE(CombosFicha::LlenarComboCodigo(&combo, sqlClientes(), QStringLiteral("idCliente"), true, true, 0, false,
                                             false, &db_));
  ASSERT_NE(ListasLargas::ModeloDe(&combo), nullptr);
  EXPECT_EQ(combo.count(), CombosFicha::kUmbralListaLarga + 4);
  EXPECT_EQ(combo.currentIndex(), 0);
  // A short list is a plain one again.
  ASSERT_TRUE(CombosFicha::LlenarComboCodigo(&combo, QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente LIKE 'C%'"),
                                             QStringLiteral("idCliente"), true, false, 0, false, false, &db_));
  EXPECT_EQ(ListasLargas::ModeloDe(&combo), nullptr);
  EXPECT_EQ(combo.count(), 3);
}

// A box of codes named from the table: the open list shows each code with
// its name and the box's tip the chosen one, while the box's text, what
// every window reads, stays the code and a typed code still finds its
// entry. A card that adds an element and refills the box names it too.
TEST_P(PruebaCombosFicha, LosCodigosMuestranSuNombreYElTextoSigueSiendoElCodigo) {
  int lecturas = 0;
  auto nombres = [this, &lecturas] {
    ++lecturas;
    QHash<QString, QString> n;
    clsRecordset rs;
    if (db_.AbrirRs(rs, QStringLiteral("SELECT idCliente, Nombre FROM Clientes")))
      for (; !rs.Eof(); rs.MoveNext()) n.insert(rs.Texto(QStringLiteral("idCliente")), rs.Texto(QStringLiteral("Nombre")));
    return n;
  };
  auto mostrado = [](QComboBox& c, const char* codigo) {
    const int i = c.findText(QString::fromLatin1(codigo));
    return i < 0 ? QString() : DelegadoCodigoNombre::Texto(c.model()->index(i, 0));
  };
  for (const bool editable : {false, true}) {
    SCOPED_TRACE(editable ? "editable" : "list");
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM Clientes WHERE idCliente = 'C004'")));
    lecturas = 0;
    QComboBox combo(&ventana_);
    llenar(combo, editable);
    DelegadoCodigoNombre::Nombrar(&combo, nombres);
    EXPECT_EQ(mostrado(combo, "C001"), QString::fromUtf8("C001 — Ana"));
    EXPECT_EQ(mostrado(combo, "DEF"), QString::fromUtf8("DEF — Contado"));
    combo.setCurrentIndex(combo.findText(QStringLiteral("C002")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("C002"));
    EXPECT_EQ(combo.toolTip(), QString::fromUtf8("C002 — Luis"));
    // The open list is as wide as its longest entry.
    EXPECT_GE(combo.view()->minimumWidth(), combo.view()->fontMetrics().horizontalAdvance(QString::fromUtf8("DEF — Contado")));

    // The code typed (or searched in a list) finds its entry.
    ventana_.show();
    combo.setFocus();
    if (editable) {
      const int antes = combo.count();
      combo.setEditText(QString());
      QTest::keyClicks(&combo, QStringLiteral("C003"));
      QTest::keyClick(&combo, Qt::Key_Return);
      EXPECT_EQ(combo.currentIndex(), combo.findText(QStringLiteral("C003")));
      EXPECT_EQ(combo.count(), antes);
    } else {
      QTest::keyClicks(&combo, QStringLiteral("C003"));
      EXPECT_EQ(combo.currentText(), QStringLiteral("C003"));
    }

    // The card adds C004 and the box is filled again: every entry keeps its
    // name and the new one gets its own, with one more reading only.
    combo.setCurrentIndex(combo.findText(QStringLiteral("C001")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Clientes VALUES ('C004', 'Nora')")));
    fichas_.devolver = QStringLiteral("C004");
    CombosFicha::OpcionesFichaCombo o;
    o.db = &db_;
    CombosFicha::AbrirFichaCombo(&ventana_, &combo, 0, sqlClientes(), QStringLiteral("idCliente"), o);
    EXPECT_EQ(combo.currentText(), QStringLiteral("C004"));
    EXPECT_EQ(mostrado(combo, "C004"), QString::fromUtf8("C004 — Nora"));
    EXPECT_EQ(mostrado(combo, "C002"), QString::fromUtf8("C002 — Luis"));
    EXPECT_EQ(combo.toolTip(), QString::fromUtf8("C004 — Nora"));
    EXPECT_EQ(lecturas, 2);
    ventana_.hide();
  }
}

VELMORA_EN_CADA_MOTOR(PruebaCombosFicha);

}  // namespace
