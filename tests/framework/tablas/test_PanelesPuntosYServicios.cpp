// The panels of the exchange points, the insurers and the service roles,
// driven as the generic code-table card drives them (load, check, save in
// one transaction with the side rows, delete), with the stored rows read
// back, on both engines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <memory>

#include "ServicioPrestado.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "cambios/UsuarioActual.h"
#include "clsRecordset.h"
#include "tablas/AlmacenAseguradoras.h"
#include "tablas/AlmacenPuntos.h"
#include "tablas/OperacionesFichaTipo2.h"
#include "tablas/ReglasPunto.h"
#include "tablas/ui/IFichaTipo2.h"
#include "tablas/ReglasEstadosServicio.h"
#include "tablas/ui/PanelAseguradoras.h"
#include "tablas/ui/PanelEstadosServicio.h"
#include "tablas/ui/PanelPuntos.h"
#include "tablas/ui/PanelRolesServicio.h"
#include "tablas/ui/PanelesFichaTipo2.h"
#include "tablas/ui/RegistroPanelesPuntosYServicios.h"
#include "ui/CamposFormulario.h"
#include "ServiciosServidorWeb.h"

namespace {

// The card as far as a panel sees it.
class FichaFalsa : public QWidget, public IFichaTipo2 {
 public:
  // Keeps a reference to the fixture's database and gives the window a fixed size, so the panel
  // inside has room to be shown.
  explicit FichaFalsa(clsDB& db) : db_(db) { resize(600, 500); }
  clsDB& db() override { return db_; }
  QString Caption() const override { return QStringLiteral("Ficha de prueba"); }
  QWidget* Ventana() override { return this; }
  qint32 Ficha() const override { return ficha; }
  bool PermitirEdicion() const override { return edicion; }
  bool Agregar() const override { return agregar; }
  bool CampoMostrar() const override { return true; }
  bool RegistroUnico() const override { return false; }
  QString CodigoActual() const override { return codigo; }
  void FocoPrimerCampo() override {}

  // Stays at -1 until crear() puts a panel in the card and sets its number.
  qint32 ficha = -1;
  bool edicion = true;
  // The panel reads this through Agregar(). cargar() sets it from its argument and a successful
  // guardar() clears it, as the record then exists.
  bool agregar = false;
  // cargar() leaves it empty for a new record, so a test whose panel checks the code has to set it
  // after loading and before saving.
  QString codigo;

 private:
  clsDB& db_;
};

// Records the price-list windows a save opens.
class ServidorWebFalso : public ServiciosServidorWeb {
 public:
  // Offers itself as the ServiciosServidorWeb service for as long as it lives. A test declares it
  // as a local before saving, and the destructor withdraws it so the registry keeps no pointer to
  // it.
  ServidorWebFalso() { PrestarServicio<ServiciosServidorWeb>(this); }
  ~ServidorWebFalso() override { RegistroServicios::Retirar<ServiciosServidorWeb>(); }
  // Notes the point and reports success without opening a window, so a save is not held up and the
  // test can see which points were asked for.
  bool AsignarListasDePreciosPunto(const QString& idPunto, QWidget*) override {
    abiertos << idPunto;
    return true;
  }
  QStringList abiertos;
};

// Owns the card, which in turn owns the panel as its child widget. A test calls crear() first,
// then cargar() to fill the panel, changes the fields, and calls guardar() or eliminar(); these
// helpers all work on the panel last created.
class PanelesPuntosYServicios : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The name the tests later expect in CreadoPor and ModificadoPor.
    UsuarioActual::establecer(QStringLiteral("ANA"));
    ficha = std::make_unique<FichaFalsa>(db_);
    ficha->show();
    // The window must really be on screen before a test sends it key presses or looks for a
    // balloon, and showing it may take a few turns of the event loop.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ficha.get()));
  }
  void TearDown() override {
    // The tooltip belongs to the whole application, so one left open could satisfy the text check
    // of a later test.
    QToolTip::hideText();
    // The panel is a child of the card and is destroyed with it on the next line, so the plain
    // pointer is cleared first.
    panel = nullptr;
    ficha.reset();
    UsuarioActual::establecer(QString());
    PruebaConEsquema::TearDown();
  }

  // A failure ends only this helper, not the test that called it; the failed statement is added to
  // the report.
  void ejecutar(const QString& sql) { ASSERT_TRUE(db_.EjecutarSQL(sql, nullptr, {.avisarError = false})) << sql.toStdString(); }

  // The panel of a card number, placed in the card as the card places it.
  template <class T>
  T* crear(qint32 numero) {
    RegistrarPanelesPuntosYServicios();
    // The cast checks that the number leads to the expected panel class. EXPECT_NE is used because
    // an ASSERT cannot return from a function that gives a value; callers test the pointer
    // themselves.
    auto* p = dynamic_cast<T*>(PanelesFichaTipo2::Crear(numero));
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    // Hands ownership to the card, which deletes the panel unless the test does so earlier.
    p->setParent(ficha.get());
    // Set before Preparar, so a panel that asks the card for its number while preparing gets its
    // own.
    ficha->ficha = numero;
    p->Preparar(*ficha);
    p->show();
    panel = p;
    return p;
  }

  // The card's own load, save and delete of the panel's table; the test
  // reads the outcome instead of the card's messages.
  OperacionesFichaTipo2 operaciones() {
    // Reads panel, so crear() must have succeeded first. A new operation is built on each call,
    // with the configuration the panel gives at that moment.
    OperacionesFichaTipo2 o(db_, panel->Configuracion(), *panel, ficha->Caption());
    o.AvisarResultado(false);
    return o;
  }

  // The record of the code, or the table's columns alone.
  void cargar(const QString& codigo, bool nuevo) {
    // The record set lives only during this call, so the panel has to take what it needs from it
    // inside Cargar. The operation is told not to show a message; a failure to open ends up in the
    // test report instead.
    clsRecordset rs;
    ASSERT_TRUE(operaciones().AbrirRegistro(rs, codigo, nuevo, false)) << codigo.toStdString();
    // The card's code and mode are set before Cargar, so the panel sees the same state through
    // IFichaTipo2 as through its arguments.
    ficha->codigo = nuevo ? QString() : codigo;
    ficha->agregar = nuevo;
    panel->Cargar(rs, nuevo);
  }

  // The checks, then the row and its side rows in one transaction that any
  // failure rolls back.
  bool guardar(const QString& codigo, bool nuevo) {
    // Anything but Hecho leaves the card's code and mode as they were, so a refused record is
    // still a new one and can be tried again.
    if (operaciones().Guardar(codigo, nuevo) != OperacionesFichaTipo2::Resultado::Hecho) return false;
    ficha->codigo = codigo;
    ficha->agregar = false;
    return true;
  }

  // The delete after the card's own question: the panel's questions, then
  // one transaction.
  struct Borrado {
    // Spreads the one result over separate flags. Rehusado gives preparado false; Fallido gives
    // preparado without exito; Detenido gives exito without eliminado; Hecho sets all three.
    // manejado and error are read from the operation itself.
    bool preparado = false;
    bool exito = false;
    bool manejado = false;
    bool eliminado = false;
    QString error;
  };
  Borrado eliminar(const QString& codigo) {
    using R = OperacionesFichaTipo2::Resultado;
    // Kept in a local because EliminacionPropia() and Error() must be asked of the same operation
    // that ran the delete.
    OperacionesFichaTipo2 o = operaciones();
    const R r = o.Eliminar(codigo);
    Borrado b;
    b.preparado = r != R::Rehusado;
    b.exito = r == R::Hecho || r == R::Detenido;
    b.manejado = o.EliminacionPropia();
    b.eliminado = r == R::Hecho;
    b.error = o.Error();
    return b;
  }

  // No row and a null column both come back as a null QVariant, so a check with isNull() says
  // something only if the row is known to be there from another check.
  QVariant valor(const QString& sql, const QString& campo) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql)) << sql.toStdString();
    if (rs.Eof()) return QVariant();
    return rs.Valor(campo);
  }
  int filas(const QString& sql) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql)) << sql.toStdString();
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) ++n;
    return n;
  }
  // A missing or unreadable amount becomes Monto::minimo() and not zero, so it cannot pass where a
  // stored 0 is expected.
  Monto monto(const QString& sql, const QString& campo) {
    return Monto::desdeVariant(valor(sql, campo)).value_or(Monto::minimo());
  }
  // Gives false for a missing row as well as for an unset flag. The flag is read through Logico,
  // which hides how each engine returns a boolean.
  bool logico(const QString& tabla, const QString& campo, const QString& clave, const QString& codigo) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabla +
                                    QStringLiteral(" WHERE ") + clave + QStringLiteral(" = ") +
                                    db_.Sintaxis().Strg(codigo)));
    return !rs.Eof() && rs.Logico(campo);
  }

  // One company with one branch. Their codes and names make up the text the point tests expect,
  // "ACME:NORTE - Acme, C.A. (Sede Norte)".
  void companiaAcme() {
    ejecutar(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, Activo, Personeria, RetieneIVAAProveedores) "
                            "VALUES ('ACME', 'Acme, C.A.', 1, 0, 0)"));
    ejecutar(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, AplicaVelmoraWeb, "
                            "DireccionEsFiscal) VALUES ('ACME', 'NORTE', 'DEF', 'Sede Norte', 1, 0)"));
  }

  MensajesGuionados guion;
  std::unique_ptr<FichaFalsa> ficha;
  // Not owned: it points at the panel last made by crear(), whose owner is the card.
  PanelFichaTipo2* panel = nullptr;
};

// ------------------------------------------------------------------ states

// A service order's state: a number above zero as its code, a title, an
// explanation (none when left empty) and who is told; saved new, then
// changed; a state an order has or had is not deleted, one nobody used is.
TEST_P(PanelesPuntosYServicios, ServiceStatesAreSavedChangedAndOnlyUnusedOnesDeleted) {
  auto* p = crear<PanelEstadosServicio>(ReglasEstadosServicio::kFicha);
  ASSERT_NE(p, nullptr);
  const ConfiguracionFichaTipo2 c = p->Configuracion();
  EXPECT_EQ(c.Tabla, QStringLiteral("OrdenServiciosStatus"));
  EXPECT_EQ(c.TituloFijo, QStringLiteral("Estados de Servicio"));
  EXPECT_EQ(c.PermisoAbrir, 26086);
  EXPECT_EQ(c.PermisoEditar, 26087);
  const QString fila = QStringLiteral("SELECT Titulo, Explicacion, RequiereNotificarCliente, RequiereNotificarDirector "
                                      "FROM OrdenServiciosStatus WHERE idEstado = ");
  // Flattens a row into one text such as "Title|NULL|0|0", in the order title, explanation,
  // customer, director. NULL is spelled out so an explanation stored as an empty string would not
  // pass for none, and "-" means there is no such state.
  const auto leer = [&](const char* codigo) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, fila + QString::fromLatin1(codigo)));
    if (rs.Eof()) return QStringLiteral("-");
    return rs.Texto(QStringLiteral("Titulo")) + u'|' +
           (rs.EsNulo(QStringLiteral("Explicacion")) ? QStringLiteral("NULL") : rs.Texto(QStringLiteral("Explicacion"))) +
           u'|' + QString::number(rs.Logico(QStringLiteral("RequiereNotificarCliente"))) + u'|' +
           QString::number(rs.Logico(QStringLiteral("RequiereNotificarDirector")));
  };

  // Refused, nothing stored: a code that is no number above zero, no title.
  struct Rehuso {
    const char* codigo;
    const char* titulo;
    bool numero;  // told by a message that the code must be a number; else a balloon on the title
  };
  for (const Rehuso& r : {Rehuso{"EN", "En taller", true}, Rehuso{"0", "En taller", true},
                          Rehuso{"-2", "En taller", true}, Rehuso{"3", "  ", false}}) {
    SCOPED_TRACE(r.codigo);
    // The balloon and the messages of the case before are dropped, so what is checked below comes
    // from this save.
    QToolTip::hideText();
    guion.limpiar();
    cargar(QString(), true);
    // Must follow cargar(), which empties the card's code for a new record.
    ficha->codigo = QString::fromLatin1(r.codigo);
    p->Titulo()->setText(QString::fromUtf8(r.titulo));
    EXPECT_FALSE(guardar(ficha->codigo, true));
    if (r.numero) {
      ASSERT_FALSE(guion.preguntas().empty());
      EXPECT_EQ(guion.ultima().texto, ReglasEstadosServicio::TextoNumeroInvalido());
    } else {
      EXPECT_TRUE(guion.preguntas().empty());
      EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Título"))) << QToolTip::text().toStdString();
    }
    // Counts the whole table: no state is stored before this loop, so a single refused save that
    // wrote something would show.
    EXPECT_EQ(filas(QStringLiteral("SELECT idEstado FROM OrdenServiciosStatus")), 0);
  }

  // New: its title as typed, trimmed; no explanation; nobody told.
  cargar(QString(), true);
  EXPECT_FALSE(p->NotificarCliente()->isChecked());
  ficha->codigo = QStringLiteral("1");
  p->Titulo()->setText(QStringLiteral("  En espera de repuesto "));
  ASSERT_TRUE(guardar(QStringLiteral("1"), true));
  EXPECT_EQ(leer("1"), QStringLiteral("En espera de repuesto|NULL|0|0"));
  // Changed: an explanation with a quote, the customer told.
  cargar(QStringLiteral("1"), false);
  EXPECT_EQ(p->Titulo()->text(), QStringLiteral("En espera de repuesto"));
  p->Explicacion()->setText(QStringLiteral("Llega el repuesto 'original' en 3 días"));
  p->NotificarCliente()->setChecked(true);
  ASSERT_TRUE(guardar(QStringLiteral("1"), false));
  EXPECT_EQ(leer("1"), QStringLiteral("En espera de repuesto|Llega el repuesto 'original' en 3 días|1|0"));
  cargar(QStringLiteral("1"), false);
  EXPECT_TRUE(p->NotificarCliente()->isChecked());
  EXPECT_EQ(p->Explicacion()->text(), QStringLiteral("Llega el repuesto 'original' en 3 días"));

  // Deleting: refused while an order has it or its history names it.
  ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI1', 'CLIENTE')"));
  // CLI1's order stands in state 1, which is the first of the two reasons to refuse the delete.
  ejecutar(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido, ServicioAbiertoEstadoActual) VALUES "
                          "('CLI1', 1, 1)"));
  Borrado b = eliminar(QStringLiteral("1"));
  EXPECT_FALSE(b.eliminado);
  EXPECT_EQ(b.error, ReglasEstadosServicio::TextoEnUso());
  EXPECT_EQ(filas(fila + QStringLiteral("1")), 1);
  // The database numbers the orders itself, so the number is read back for the history row. Only
  // one order exists, so the highest is that one.
  const QVariant orden = valor(QStringLiteral("SELECT MAX(idOrden) AS Id FROM OrdenServicios"), QStringLiteral("Id"));
  // With the current state cleared, the history row alone must be enough to refuse the next
  // delete; otherwise the two reasons could not be told apart.
  ejecutar(QStringLiteral("UPDATE OrdenServicios SET ServicioAbiertoEstadoActual = NULL"));
  ejecutar(QStringLiteral("INSERT INTO OrdenServiciosStatusHistorial (idOrden, idEstado, RealizadoPor) VALUES (%1, 1, "
                          "'ANA')")
               .arg(orden.toInt()));
  b = eliminar(QStringLiteral("1"));
  EXPECT_FALSE(b.eliminado);
  EXPECT_EQ(filas(fila + QStringLiteral("1")), 1);
  // With neither an order nor the history naming the state, the same delete must now go through.
  ejecutar(QStringLiteral("DELETE FROM OrdenServiciosStatusHistorial"));
  b = eliminar(QStringLiteral("1"));
  EXPECT_TRUE(b.eliminado) << b.error.toStdString();
  EXPECT_EQ(filas(fila + QStringLiteral("1")), 0);
}

// ------------------------------------------------------------------ roles

TEST_P(PanelesPuntosYServicios, RolesStorePercentagesAsFractionsAndCorrectOutOfRangeValues) {
  // A value is followed from the field to the table and back. In mode 1 a typed 12.5 is stored as
  // 0.125 and shown as 12.5 again; 250 is held to 100 and stored as 1. In mode 0 the amount is
  // stored as typed, so 250 stays 250. A negative -5 becomes 5. The deduction is a percentage in
  // both modes, so 120 is held to 100 and stored as 1.
  struct Caso {
    const char* codigo;
    int modo;
    const char* valor;
    const char* deducir;
    const char* montoGuardado;
    const char* deducirGuardado;
    const char* valorMostrado;
  };
  const Caso casos[] = {
      {"PCT", 1, "15", "3", "0.15", "0.03", "15"},
      {"MEDIO", 1, "12.5", "0", "0.125", "0", "12.5"},
      {"FIJO", 0, "15", "0", "15", "0", "15"},
      {"TOPE", 1, "250", "0", "1", "0", "100"},
      {"FIJOALTO", 0, "250", "0", "250", "0", "250"},
      {"NEG", 0, "-5", "120", "5", "1", "5"},
  };
  auto* p = crear<PanelRolesServicio>(PanelRolesServicio::kFicha);
  ASSERT_NE(p, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Loading an empty record resets the fields, so each case starts from the defaults checked
    // next and not from the values of the case before.
    cargar(QString(), true);
    EXPECT_TRUE(p->chkActivo()->isChecked());
    EXPECT_EQ(p->cmbParticipacion()->currentText(), QStringLiteral("Monto Fijo"));
    p->txtDescripcion()->setText(QStringLiteral("ROL ") + QString::fromLatin1(c.codigo));
    // The position in the list is also the number stored in ModoParticipacion, which is compared
    // below.
    p->cmbParticipacion()->setCurrentIndex(c.modo);
    CamposFormulario::Valor_CampoMoneda(p->txtValorParticipacion(), *Monto::leerInvariante(QString::fromLatin1(c.valor)));
    CamposFormulario::Valor_CampoMoneda(p->txtDeducirTDC(), *Monto::leerInvariante(QString::fromLatin1(c.deducir)));
    ASSERT_TRUE(guardar(QString::fromLatin1(c.codigo), true));
    const QString fila = QStringLiteral("SELECT * FROM RolesServicio WHERE idRol = '%1'").arg(QString::fromLatin1(c.codigo));
    EXPECT_EQ(monto(fila, QStringLiteral("Monto")), *Monto::leerInvariante(QString::fromLatin1(c.montoGuardado)));
    EXPECT_EQ(monto(fila, QStringLiteral("DeducirTDC")), *Monto::leerInvariante(QString::fromLatin1(c.deducirGuardado)));
    EXPECT_EQ(valor(fila, QStringLiteral("ModoParticipacion")).toInt(), c.modo);

    cargar(QString::fromLatin1(c.codigo), false);
    EXPECT_EQ(p->cmbParticipacion()->currentIndex(), c.modo);
    // Amounts are compared, not texts, so the number format of the field does not matter.
    EXPECT_EQ(Monto::leer(p->txtValorParticipacion()->text()), Monto::leerInvariante(QString::fromLatin1(c.valorMostrado)));
  }
}

// Nulls in an old row have to read as an active role with a fixed amount and no deduction. The
// role is then changed to a percentage and back with the same 15 typed, which must be stored as
// 0.15 the first time and as 15 the second, so the conversion follows the mode at the moment of
// saving.
TEST_P(PanelesPuntosYServicios, RoleUpdateSwitchesModeAndReadsUnsetColumnsAsDefaults) {
  auto* p = crear<PanelRolesServicio>(PanelRolesServicio::kFicha);
  ASSERT_NE(p, nullptr);
  // Only Monto has a value. 7.5 must be shown unchanged, since a null mode counts as a fixed
  // amount and is not multiplied by 100.
  ejecutar(QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                          "VALUES ('VIEJO', 'VIEJO', NULL, NULL, 7.5, NULL)"));
  cargar(QStringLiteral("VIEJO"), false);
  EXPECT_TRUE(p->chkActivo()->isChecked());
  EXPECT_EQ(p->cmbParticipacion()->currentText(), QStringLiteral("Monto Fijo"));
  EXPECT_EQ(Monto::leer(p->txtValorParticipacion()->text()), Monto::leerInvariante(u"7.5"));
  EXPECT_EQ(Monto::leer(p->txtDeducirTDC()->text()), Monto());

  p->cmbParticipacion()->setCurrentIndex(1);
  CamposFormulario::Valor_CampoMoneda(p->txtValorParticipacion(), Monto(15));
  p->chkActivo()->setChecked(false);
  ASSERT_TRUE(guardar(QStringLiteral("VIEJO"), false));
  const QString fila = QStringLiteral("SELECT * FROM RolesServicio WHERE idRol = 'VIEJO'");
  EXPECT_EQ(monto(fila, QStringLiteral("Monto")), *Monto::leerInvariante(u"0.15"));
  EXPECT_FALSE(logico(QStringLiteral("RolesServicio"), QStringLiteral("Activo"), QStringLiteral("idRol"),
                      QStringLiteral("VIEJO")));

  // Loaded again so that the second change starts from the stored percentage, not from what the
  // fields still held.
  cargar(QStringLiteral("VIEJO"), false);
  p->cmbParticipacion()->setCurrentIndex(0);
  CamposFormulario::Valor_CampoMoneda(p->txtValorParticipacion(), Monto(15));
  ASSERT_TRUE(guardar(QStringLiteral("VIEJO"), false));
  EXPECT_EQ(monto(fila, QStringLiteral("Monto")), Monto(15));
}

// ------------------------------------------------------------ every panel

TEST_P(PanelesPuntosYServicios, EachRuleRefusesTheSaveAndStoresNothing) {
  // preparar fills in everything except the one thing the rule asks for, so the refusal can only
  // come from that rule. The message tells which one spoke.
  struct Caso {
    const char* nombre;
    qint32 ficha;
    std::function<void(PanelFichaTipo2*)> preparar;
    QString mensaje;  // empty: the description balloon
  };
  const QString balon = QStringLiteral("Se requiere datos en este campo: Descripción");
  const Caso casos[] = {
      {"role without description", PanelRolesServicio::kFicha, [](PanelFichaTipo2*) {}, {}},
      {"insurer without description", PanelAseguradoras::kFicha,
       [](PanelFichaTipo2* p) { static_cast<PanelAseguradoras*>(p)->EstablecerCliente(QStringLiteral("CLI1")); }, {}},
      {"insurer without customer", PanelAseguradoras::kFicha,
       [](PanelFichaTipo2* p) { static_cast<PanelAseguradoras*>(p)->txtDescripcion()->setText(QStringLiteral("SALUD")); },
       QString::fromUtf8(AlmacenAseguradoras::kFaltaCliente)},
      {"point without description", PanelPuntos::kFicha, [](PanelFichaTipo2*) {}, {}},
      {"outside company without customer", PanelPuntos::kFicha,
       [](PanelFichaTipo2* p) { static_cast<PanelPuntos*>(p)->txtDescripcion()->setText(QStringLiteral("TIENDA")); },
       QString::fromUtf8(ReglasPunto::kFaltaCliente)},
      {"branch without company", PanelPuntos::kFicha,
       [](PanelFichaTipo2* p) {
         auto* pp = static_cast<PanelPuntos*>(p);
         pp->txtDescripcion()->setText(QStringLiteral("TIENDA"));
         // Position 0 makes the point a branch, for which the company is required. Without this
         // line the new point would stay an outside company and be refused for its customer
         // instead.
         pp->cmbNaturalezaPunto()->setCurrentIndex(0);
       },
       QString::fromUtf8(ReglasPunto::kFaltaCompania)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QToolTip::hideText();
    guion.limpiar();
    // The class is a template argument and must be known when compiling, so the card number is
    // matched to it by hand. Any number that is not the role's or the insurer's falls to
    // PanelPuntos.
    if (c.ficha == PanelRolesServicio::kFicha) crear<PanelRolesServicio>(c.ficha);
    else if (c.ficha == PanelAseguradoras::kFicha) crear<PanelAseguradoras>(c.ficha);
    else crear<PanelPuntos>(c.ficha);
    ASSERT_NE(panel, nullptr);
    cargar(QString(), true);
    // What a new database already holds (its service role) stays as it is.
    const auto antes = filas(QStringLiteral("SELECT * FROM ") + panel->Configuracion().Tabla);
    // Runs after cargar(), which would otherwise overwrite the fields it fills.
    c.preparar(panel);
    EXPECT_FALSE(guardar(QStringLiteral("NUEVO"), true));
    // The description rule speaks through a balloon on the field, the others through a message
    // box.
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(QToolTip::text().contains(balon));
    } else {
      ASSERT_FALSE(guion.preguntas().empty());
      EXPECT_EQ(guion.ultima().texto, c.mensaje);
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM ") + panel->Configuracion().Tabla), antes);
    // Removes the panel from the card before the next one is made, so only one is there at a time,
    // and clears the pointer so that TearDown and the helpers do not meet a deleted object.
    delete panel;
    panel = nullptr;
  }
}

// ---------------------------------------------------------------- insurers

TEST_P(PanelesPuntosYServicios, InsurerIsInsertedThenUpdatedAndItsPlansAreWrittenAtOnce) {
  auto* p = crear<PanelAseguradoras>(PanelAseguradoras::kFicha);
  ASSERT_NE(p, nullptr);
  cargar(QString(), true);
  // isHidden() asks whether the widget itself was hidden, so the answer does not depend on its
  // parents being on screen.
  EXPECT_TRUE(p->lbAseguradoraPlanCobertura()->isHidden());
  EXPECT_TRUE(p->txtAseguradoraNuevoPlan()->isHidden());
  p->txtDescripcion()->setText(QStringLiteral("SALUD TOTAL"));
  p->EstablecerCliente(QStringLiteral("CLI1"));
  // A new insurer takes no plans until it is saved.
  p->txtAseguradoraNuevoPlan()->setText(QStringLiteral("ORO"));
  p->AgregarPlan();
  ASSERT_TRUE(guardar(QStringLiteral("SALUD"), true));
  const QString fila = QStringLiteral("SELECT * FROM Aseguradoras WHERE idAseguradora = 'SALUD'");
  EXPECT_EQ(valor(fila, QStringLiteral("Descripcion")).toString(), QStringLiteral("SALUD TOTAL"));
  EXPECT_EQ(valor(fila, QStringLiteral("idCliente")).toString(), QStringLiteral("CLI1"));
  // The plan typed before the first save was neither stored at once nor kept back to be written
  // along with the insurer.
  EXPECT_EQ(filas(QStringLiteral("SELECT * FROM AseguradorasPlanes")), 0);

  cargar(QStringLiteral("SALUD"), false);
  EXPECT_FALSE(p->lbAseguradoraPlanCobertura()->isHidden());
  EXPECT_EQ(p->idCliente(), QStringLiteral("CLI1"));
  p->txtDescripcion()->setText(QStringLiteral("SALUD PLENA"));
  // The customer is changed together with the description, so the update is seen to write both
  // columns.
  p->EstablecerCliente(QStringLiteral("CLI2"));
  ASSERT_TRUE(guardar(QStringLiteral("SALUD"), false));
  EXPECT_EQ(valor(fila, QStringLiteral("Descripcion")).toString(), QStringLiteral("SALUD PLENA"));
  EXPECT_EQ(valor(fila, QStringLiteral("idCliente")).toString(), QStringLiteral("CLI2"));

  // Blanks around and inside the typed code: trimmed, upper-cased, joined.
  guion.limpiar();
  p->txtAseguradoraNuevoPlan()->setText(QStringLiteral("  plan a "));
  // Goes through the Return key to prove that the field itself adds the plan; the later ones call
  // AgregarPlan() directly.
  QTest::keyClick(p->txtAseguradoraNuevoPlan(), Qt::Key_Return);
  const QString planes = QStringLiteral("SELECT * FROM AseguradorasPlanes WHERE idAseguradora = 'SALUD'");
  // "  plan a " is trimmed to "plan a", upper-cased to "PLAN A", and its inner blank becomes an
  // underscore.
  EXPECT_EQ(valor(planes, QStringLiteral("idPlan")).toString(), QStringLiteral("PLAN_A"));
  EXPECT_EQ(valor(planes, QStringLiteral("CreadoPor")).toString(), QStringLiteral("ANA"));
  ASSERT_FALSE(guion.preguntas().empty());
  EXPECT_EQ(guion.ultima().texto, QString::fromUtf8(PanelAseguradoras::kPlanAgregado));
  ASSERT_EQ(p->lbAseguradoraPlanCobertura()->count(), 1);
  EXPECT_TRUE(p->txtAseguradoraNuevoPlan()->text().isEmpty());

  // The same plan in other letters is refused before anything is written.
  guion.limpiar();
  // Becomes PLAN_A once upper-cased, the code already stored, so the comparison has to be made on
  // the converted code and not on the typed text.
  p->txtAseguradoraNuevoPlan()->setText(QStringLiteral("Plan_a"));
  p->AgregarPlan();
  EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(PanelAseguradoras::kPlanRepetido)));
  EXPECT_TRUE(guion.preguntas().empty());
  EXPECT_EQ(filas(planes), 1);

  // Removing needs a selection first.
  p->txtAseguradoraNuevoPlan()->setText(QStringLiteral("PLATA"));
  p->AgregarPlan();
  // Both the selection and the current row are cleared, since adding a plan may leave either of
  // them on an item, and QuitarPlan() must find nothing chosen.
  p->lbAseguradoraPlanCobertura()->clearSelection();
  p->lbAseguradoraPlanCobertura()->setCurrentRow(-1);
  guion.limpiar();
  p->QuitarPlan();
  ASSERT_FALSE(guion.preguntas().empty());
  EXPECT_EQ(guion.ultima().texto, QString::fromUtf8(PanelAseguradoras::kSeleccionePlan));
  EXPECT_EQ(filas(planes), 2);
  // Looks the plan up by its text, so the test does not rely on where the list puts it.
  const auto elegidos = p->lbAseguradoraPlanCobertura()->findItems(QStringLiteral("PLATA"), Qt::MatchFixedString);
  ASSERT_EQ(elegidos.size(), 1);
  // The item is made current and selected, so the test holds whichever of the two QuitarPlan()
  // goes by.
  p->lbAseguradoraPlanCobertura()->setCurrentItem(elegidos.first());
  elegidos.first()->setSelected(true);
  p->QuitarPlan();
  EXPECT_EQ(filas(planes), 1);
  EXPECT_EQ(valor(planes, QStringLiteral("idPlan")).toString(), QStringLiteral("PLAN_A"));
  EXPECT_EQ(p->lbAseguradoraPlanCobertura()->count(), 1);
}

// ------------------------------------------------------------------ points

TEST_P(PanelesPuntosYServicios, NewPointStartsAsAnOutsideCompanyWithItsDefaults) {
  // B is inserted before A on purpose: the box is expected to offer A first, so the groups must be
  // sorted and not taken as inserted.
  ejecutar(QStringLiteral("INSERT INTO GruposPuntos (idGrupo) VALUES ('B')"));
  ejecutar(QStringLiteral("INSERT INTO GruposPuntos (idGrupo) VALUES ('A')"));
  auto* p = crear<PanelPuntos>(PanelPuntos::kFicha);
  ASSERT_NE(p, nullptr);
  cargar(QString(), true);
  // The nature is read from the item's data, where 1 is an outside company and 0 a branch. It
  // decides which fields are shown: the customer's name here, the company's name and the price
  // button for a branch.
  EXPECT_EQ(p->cmbNaturalezaPunto()->currentData().toInt(), 1);
  EXPECT_FALSE(p->txtNombreCliente()->isHidden());
  EXPECT_TRUE(p->txtNombreCompania()->isHidden());
  EXPECT_TRUE(p->txtVWEBPuntoVincularCliente()->isHidden());
  EXPECT_TRUE(p->bAsignarPreciosAlPunto()->isHidden());
  EXPECT_EQ(p->txtUsuario()->text(), QStringLiteral("0"));
  EXPECT_EQ(p->cmbGrupo()->currentText(), QStringLiteral("A"));
  EXPECT_TRUE(p->chkAccesoB2B()->isChecked());
  EXPECT_FALSE(p->chkZonaLibre()->isChecked());
  EXPECT_EQ(p->lblTags()->text(), QStringLiteral("Haga doble clic aquí o pulse F2 para definir tags."));
  EXPECT_TRUE(p->dtInicioReportes()->date().isValid());
}

TEST_P(PanelesPuntosYServicios, PointOfABranchIsSavedWithItsWebUserAndKeepsOnlyItsCompany) {
  companiaAcme();
  ejecutar(QStringLiteral("INSERT INTO GruposPuntos (idGrupo) VALUES ('CENTRO')"));
  // Registered before the save so that a call to open the price lists would be recorded; the test
  // expects none for a changed point.
  ServidorWebFalso web;
  auto* p = crear<PanelPuntos>(PanelPuntos::kFicha);
  ASSERT_NE(p, nullptr);
  // A branch point that still carries a customer from before.
  ejecutar(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania, idCliente, idSede) "
                          "VALUES ('MOLDE', 'MOLDE', 'ACME', 'NORTE', 'CLI9', 'S1')"));
  cargar(QStringLiteral("MOLDE"), false);
  // The row names both a company and a customer. The company decides, so the point loads as a
  // branch.
  EXPECT_EQ(p->cmbNaturalezaPunto()->currentData().toInt(), 0);
  EXPECT_EQ(p->txtNombreCompania()->text(), QStringLiteral("ACME:NORTE - Acme, C.A. (Sede Norte)"));
  EXPECT_FALSE(p->txtVWEBPuntoVincularCliente()->isHidden());
  EXPECT_FALSE(p->bAsignarPreciosAlPunto()->isHidden());
  p->txtDescripcion()->setText(QStringLiteral("TIENDA NORTE"));
  p->txtUsuario()->setText(QStringLiteral("42"));
  p->dtInicioReportes()->setDate(QDate(2024, 3, 1));
  // One box stands for two columns: PtoVelmoraRecibeCompraProductos and
  // PtoVelmoraRecibePedidosInventario are both expected to be false below.
  p->chkRecibeOrdenesEntrada()->setChecked(false);
  p->chkZonaLibre()->setChecked(true);
  ASSERT_TRUE(guardar(QStringLiteral("MOLDE"), false));

  const QString fila = QStringLiteral("SELECT * FROM Puntos WHERE idPunto = 'MOLDE'");
  // Saving as a branch writes Null over CLI9 and S1, so a point does not keep a customer next to
  // its company.
  EXPECT_TRUE(valor(fila, QStringLiteral("idCliente")).isNull());
  EXPECT_TRUE(valor(fila, QStringLiteral("idSede")).isNull());
  EXPECT_EQ(valor(fila, QStringLiteral("idCompania")).toString(), QStringLiteral("ACME"));
  // The row had no group and the test chose none; the only group in the list is what gets saved.
  EXPECT_EQ(valor(fila, QStringLiteral("idGrupo")).toString(), QStringLiteral("CENTRO"));
  EXPECT_EQ(valor(fila, QStringLiteral("Descripcion")).toString(), QStringLiteral("TIENDA NORTE"));
  const auto flag = [&](const char* campo) {
    return logico(QStringLiteral("Puntos"), QString::fromLatin1(campo), QStringLiteral("idPunto"), QStringLiteral("MOLDE"));
  };
  EXPECT_TRUE(flag("PtoPerteneceAOrganizacion"));
  EXPECT_FALSE(flag("PtoVelmoraEnviaReporteDiarioVentas"));
  EXPECT_FALSE(flag("PtoVelmoraRecibeCompraProductos"));
  EXPECT_FALSE(flag("PtoVelmoraRecibePedidosInventario"));
  EXPECT_TRUE(flag("PtoEstaEnZonaLibre"));
  EXPECT_TRUE(flag("Activo"));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, fila));
  // The field holds a date alone, so it must be stored as midnight of that day.
  EXPECT_EQ(rs.FechaHora(QStringLiteral("FechaInicioReportes")), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  const QString usuario = QStringLiteral("SELECT * FROM PuntosUsuarioDNN WHERE idPunto = 'MOLDE'");
  EXPECT_EQ(valor(usuario, QStringLiteral("idUsuario")).toInt(), 42);
  EXPECT_EQ(valor(usuario, QStringLiteral("ModificadoPor")).toString(), QStringLiteral("ANA"));
  EXPECT_FALSE(valor(usuario, QStringLiteral("ModificadoFecha")).isNull());
  // Only a point just created opens its price lists on its own.
  EXPECT_TRUE(web.abiertos.isEmpty());

  // The web user is rewritten, not added to.
  cargar(QStringLiteral("MOLDE"), false);
  EXPECT_EQ(p->txtUsuario()->text(), QStringLiteral("42"));
  p->txtUsuario()->setText(QStringLiteral("7"));
  // Saves a second time over an existing web-user row. A plain insert would leave two rows or
  // fail, so the count and the value are both checked.
  ASSERT_TRUE(guardar(QStringLiteral("MOLDE"), false));
  EXPECT_EQ(filas(usuario), 1);
  EXPECT_EQ(valor(usuario, QStringLiteral("idUsuario")).toInt(), 7);
}

TEST_P(PanelesPuntosYServicios, NewPointOfAnOutsideCompanyIsInsertedAndOpensItsPriceLists) {
  ServidorWebFalso web;
  auto* p = crear<PanelPuntos>(PanelPuntos::kFicha);
  ASSERT_NE(p, nullptr);
  // The company code is an empty string and not Null, a form the panel must also read as no
  // company. No group is created in this test either.
  ejecutar(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idCliente, idSede, idGrupo) "
                          "VALUES ('PLANT', 'PLANTILLA', '', 'CLI1', 'S1', NULL)"));
  // An empty company code is an outside company; without groups the list
  // stays empty and Null is written.
  cargar(QStringLiteral("PLANT"), false);
  EXPECT_EQ(p->cmbNaturalezaPunto()->currentData().toInt(), 1);
  EXPECT_EQ(p->idCliente(), QStringLiteral("CLI1"));
  // The same fields saved as a new point.
  ficha->agregar = true;
  // cargar() left the card in edit mode, so agregar was switched by hand to match the argument:
  // the operation goes by the argument, the panel may ask the card.
  ASSERT_TRUE(guardar(QStringLiteral("NUEVO"), true));
  const QString fila = QStringLiteral("SELECT * FROM Puntos WHERE idPunto = 'NUEVO'");
  EXPECT_EQ(valor(fila, QStringLiteral("idCliente")).toString(), QStringLiteral("CLI1"));
  // The empty company code of the loaded row is not copied into the new one; a missing company is
  // written as Null.
  EXPECT_TRUE(valor(fila, QStringLiteral("idCompania")).isNull());
  EXPECT_TRUE(valor(fila, QStringLiteral("idGrupo")).isNull());
  EXPECT_TRUE(valor(fila, QStringLiteral("PtoListaDePreciosPreferida")).isNull());
  const auto flag = [&](const char* campo) {
    return logico(QStringLiteral("Puntos"), QString::fromLatin1(campo), QStringLiteral("idPunto"), QStringLiteral("NUEVO"));
  };
  EXPECT_FALSE(flag("PtoPerteneceAOrganizacion"));
  EXPECT_TRUE(flag("PtoVelmoraEnviaReporteDiarioInventario"));
  EXPECT_EQ(flag("PtoVelmoraRecibeCompraProductos"), flag("PtoVelmoraRecibePedidosInventario"));
  EXPECT_FALSE(flag("PtoVelmoraEsLegacy"));
  EXPECT_EQ(valor(QStringLiteral("SELECT * FROM PuntosUsuarioDNN WHERE idPunto = 'NUEVO'"), QStringLiteral("idUsuario")).toInt(), 0);
  // Exactly one request, for the new code and not for PLANT, the point the fields were loaded
  // from.
  EXPECT_EQ(web.abiertos, QStringList{QStringLiteral("NUEVO")});
}

// The description is changed by the first statement of the save and the web user is written after
// it in the same transaction. With the second failing, reading UNO again shows that the first was
// undone and not merely skipped in the side table.
TEST_P(PanelesPuntosYServicios, FailedWebUserRollsThePointBack) {
  auto* p = crear<PanelPuntos>(PanelPuntos::kFicha);
  ASSERT_NE(p, nullptr);
  ejecutar(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCliente, idSede) VALUES ('P1', 'UNO', 'C', 'S')"));
  cargar(QStringLiteral("P1"), false);
  p->txtDescripcion()->setText(QStringLiteral("CAMBIADO"));
  // The web-user table is gone: the side row cannot be written.
  ejecutar(QStringLiteral("DROP TABLE PuntosUsuarioDNN"));
  EXPECT_FALSE(guardar(QStringLiteral("P1"), false));
  EXPECT_EQ(valor(QStringLiteral("SELECT * FROM Puntos WHERE idPunto = 'P1'"), QStringLiteral("Descripcion")).toString(),
            QStringLiteral("UNO"));
}

// Covers the link in both directions through AlmacenPuntos alone, without a panel: two codes set
// it, two empty texts remove it.
TEST_P(PanelesPuntosYServicios, LinkingAndUnlinkingTheCustomerOfABranch) {
  companiaAcme();
  // The linked branch is one of the customer's, named by the customer tables.
  ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI1', 'JUAN')"));
  ejecutar(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('CLI1', 'S1', 'CENTRO')"));
  ASSERT_TRUE(AlmacenPuntos::VincularCliente(db_, QStringLiteral("ACME"), QStringLiteral("NORTE"), QStringLiteral("CLI1"),
                                             QStringLiteral("S1")));
  // The same two variables serve both calls. The second time vinculado still holds the old link,
  // so it is empty afterwards only if the call overwrites it.
  QString compania, vinculado;
  AlmacenPuntos::TextosCompaniaSede(db_, QStringLiteral("ACME"), QStringLiteral("NORTE"), compania, vinculado);
  EXPECT_EQ(vinculado, QStringLiteral("CLI1:S1 - JUAN (CENTRO)"));
  ASSERT_TRUE(AlmacenPuntos::VincularCliente(db_, QStringLiteral("ACME"), QStringLiteral("NORTE"), QString(), QString()));
  const QString sede = QStringLiteral("SELECT * FROM CompaniasSede WHERE idCompania = 'ACME' AND idCompaniaSede = 'NORTE'");
  // Empty codes must be stored as Null, not as empty strings that would look like a link to a
  // nameless customer.
  EXPECT_TRUE(valor(sede, QStringLiteral("VinculadoCliente")).isNull());
  EXPECT_TRUE(valor(sede, QStringLiteral("VinculadoClienteSede")).isNull());
  AlmacenPuntos::TextosCompaniaSede(db_, QStringLiteral("ACME"), QStringLiteral("NORTE"), compania, vinculado);
  EXPECT_TRUE(vinculado.isEmpty());
  EXPECT_EQ(compania, QStringLiteral("ACME:NORTE - Acme, C.A. (Sede Norte)"));
}

TEST_P(PanelesPuntosYServicios, DeletingAPointAsksFirstThenEmptiesItsCopiesInOneTransaction) {
  // The exchange service's copies: the first six tables of the order, and a
  // seventh whose delete fails (it has no point column).
  const QStringList& tablas = AlmacenPuntos::TablasDelPunto();
  // The first answer allows the copies to be emptied, the second the point itself to be deleted.
  // No to the first stops before any transaction. Yes and then No ends with exito but not
  // eliminado: the copies are gone and the point stays. Two Yes with a broken seventh table must
  // leave everything, the six tables already emptied included.
  struct Caso {
    const char* nombre;
    std::vector<int> respuestas;
    bool septimaFalla;
    bool preparado;
    bool exito;
    bool eliminado;
    bool quedanCopias;
    bool quedaPunto;
  };
  const Caso casos[] = {
      {"declined", {vb::No}, false, false, false, false, true, true},
      {"copies only", {vb::Yes, vb::No}, false, true, true, false, false, true},
      {"everything", {vb::Yes, vb::Yes}, false, true, true, true, false, false},
      {"seventh table fails", {vb::Yes, vb::Yes}, true, true, false, false, true, true},
  };
  auto* p = crear<PanelPuntos>(PanelPuntos::kFicha);
  ASSERT_NE(p, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int i = 0; i < 7; ++i) {
      // The tables are rebuilt for each case because the one before may have emptied them or left
      // the seventh with the wrong column.
      if (db_.ExisteTabla(tablas[i])) ejecutar(QStringLiteral("DROP TABLE ") + tablas[i]);
      // Only index 6, the seventh, is made without idPunto. A DELETE that filters on that column
      // fails there, after the six before it have succeeded.
      const bool rota = i == 6 && c.septimaFalla;
      ejecutar(QStringLiteral("CREATE TABLE ") + tablas[i] + (rota ? QStringLiteral(" (idOtro VARCHAR(12))")
                                                                    : QStringLiteral(" (idPunto VARCHAR(12))")));
      if (!rota) {
        ejecutar(QStringLiteral("INSERT INTO ") + tablas[i] + QStringLiteral(" (idPunto) VALUES ('P1')"));
        // A second point's row in the same table shows that the delete is limited to P1; it is
        // checked on the first table.
        ejecutar(QStringLiteral("INSERT INTO ") + tablas[i] + QStringLiteral(" (idPunto) VALUES ('OTRO')"));
      }
    }
    // The case that deletes everything takes P1 with it, so the next one needs it again; after the
    // others it is still there and a second insert would break.
    if (filas(QStringLiteral("SELECT * FROM Puntos WHERE idPunto = 'P1'")) == 0)
      ejecutar(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion) VALUES ('P1', 'UNO')"));
    ejecutar(QStringLiteral("DELETE FROM PuntosUsuarioDNN"));
    ejecutar(QStringLiteral("INSERT INTO PuntosUsuarioDNN (idPunto, idUsuario, Activo) VALUES ('P1', 5, 1)"));
    guion.limpiar();
    for (int r : c.respuestas) guion.responder(r);

    const Borrado b = eliminar(QStringLiteral("P1"));
    EXPECT_EQ(b.preparado, c.preparado);
    EXPECT_EQ(b.exito, c.exito);
    EXPECT_EQ(b.eliminado, c.eliminado);
    // After a refusal the panel's Eliminar never ran, so manejado has no meaning and is not
    // checked.
    if (b.preparado) {
      EXPECT_TRUE(b.manejado);
    }
    if (c.septimaFalla) {
      EXPECT_FALSE(b.error.isEmpty());
    }
    // Every question came before the transaction, and none was left unscripted.
    EXPECT_EQ(guion.sinGuion(), 0);
    // A No to the first question must not be followed by the second, and no extra message may
    // appear when the delete fails.
    EXPECT_EQ(guion.preguntas().size(), c.respuestas.size());
    EXPECT_EQ(guion.preguntas().front().texto, QString::fromUtf8(PanelPuntos::kPreguntaBorrar));
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(filas(QStringLiteral("SELECT * FROM ") + tablas[i] + QStringLiteral(" WHERE idPunto = 'P1'")),
                c.quedanCopias ? 1 : 0)
          << tablas[i].toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM ") + tablas[0] + QStringLiteral(" WHERE idPunto = 'OTRO'")), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM Puntos WHERE idPunto = 'P1'")), c.quedaPunto ? 1 : 0);
    // The web user shares the fate of the point and not that of the copies: it stays when only the
    // copies are emptied.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM PuntosUsuarioDNN WHERE idPunto = 'P1'")), c.quedaPunto ? 1 : 0);
  }
}

// Calls the panel's Eliminar directly, without PrepararEliminar. With no answers collected it must
// claim the delete as its own, so the card does not run one, and still delete nothing.
TEST_P(PanelesPuntosYServicios, DeleteWithoutTheQuestionsDeletesNothing) {
  auto* p = crear<PanelPuntos>(PanelPuntos::kFicha);
  ASSERT_NE(p, nullptr);
  ejecutar(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion) VALUES ('P1', 'UNO')"));
  // Both flags start as the opposite of what is expected, so a call that leaves them untouched
  // fails.
  bool manejado = false, eliminado = true;
  QString error;
  // OperacionesFichaTipo2 would normally open the transaction. It is opened and committed here by
  // hand, so any row deleted by mistake would really be missing in the count below.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_TRUE(p->Eliminar(QStringLiteral("P1"), manejado, eliminado, error));
  EXPECT_TRUE(db_.vCommitTrans(false));
  EXPECT_TRUE(manejado);
  EXPECT_FALSE(eliminado);
  EXPECT_EQ(filas(QStringLiteral("SELECT * FROM Puntos")), 1);
}

VELMORA_EN_CADA_MOTOR(PanelesPuntosYServicios);

}  // namespace
