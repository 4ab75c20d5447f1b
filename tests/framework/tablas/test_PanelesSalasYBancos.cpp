// The panels of the restaurant's ambients, order areas, tables and sales
// variants, of the company's bank accounts and of the staff bonus types,
// driven as the generic card drives them: load, checks, the row and its
// side rows saved in one transaction and read back, and deletes, on each
// engine.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ServicioPrestado.h"
#include "EsquemaDePrueba.h"
#include "FichaTipo2DePrueba.h"
#include "MensajesGuionados.h"
#include "numeros/Monto.h"
#include "tablas/ui/PanelAmbientes.h"
#include "tablas/ui/PanelesFichaTipo2.h"
#include "tablas/ui/RegistroPanelesSalasYBancos.h"
#include "ServiciosSeguridad.h"
#include "IdentificadoresReales.h"

namespace {

// Stands in for the security service with a fixed company and a fixed clock, so the company and
// creation date of a saved account can be written out as constants in the expected rows.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  // The member is read on every call, so a test can change the company while a card is already
  // open and the next call sees the new value.
  QString CodigoCompania() const override { return compania; }
  // The time is deliberately not midnight: a new account is expected to read back as 2024-03-15
  // 00:00:00, which shows that the day is stored and the 10:30 is dropped.
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); }
  QString compania = QStringLiteral("DEF");
};

// Looks a child up by type and object name together. It reports a missing one with EXPECT because
// the ASSERT macros need a function that returns void, and this one returns the pointer.
template <typename T>
T* control(QWidget& p, const char* nombre) {
  T* c = p.findChild<T*>(QString::fromLatin1(nombre));
  EXPECT_NE(c, nullptr) << nombre;
  return c;
}
void texto(QWidget& p, const char* nombre, const QString& v) { control<QLineEdit>(p, nombre)->setText(v); }
void marcar(QWidget& p, const char* nombre, bool v) { control<QCheckBox>(p, nombre)->setChecked(v); }
// Picks a combo entry by its text, ignoring case (MatchFixedString without MatchCaseSensitive).
// ASSERT leaves this helper alone, not the calling test, so after an unknown entry the case goes
// on with the selection unchanged.
void elegir(QWidget& p, const char* nombre, const QString& v) {
  auto* c = control<QComboBox>(p, nombre);
  const int i = c->findText(v, Qt::MatchFixedString);
  ASSERT_GE(i, 0) << nombre << " " << v.toStdString();
  c->setCurrentIndex(i);
}
// Demands exactly one workstation with that name before touching its selection. Names are matched
// with case, unlike in elegir().
void seleccionarEstacion(QWidget& p, const QString& nombre, bool v) {
  auto* l = control<QListWidget>(p, "liEstaciones");
  const auto items = l->findItems(nombre, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << nombre.toStdString();
  items.first()->setSelected(v);
}
// Returns the entries of a combo box or, failing that, of a list, in display order. Selected list
// rows get a trailing "*", so one comparison covers content, order and selection. A name that
// matches neither gives an empty list and no failure.
QStringList entradas(QWidget& p, const char* nombre) {
  QStringList r;
  if (auto* c = p.findChild<QComboBox*>(QString::fromLatin1(nombre))) {
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  } else if (auto* l = p.findChild<QListWidget*>(QString::fromLatin1(nombre))) {
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text() + (l->item(i)->isSelected() ? QStringLiteral("*") : QString());
  }
  return r;
}

// The column order here is the field order of the expected strings in the case tables, so adding
// or moving a column means rewriting those strings. The text ends at the "=" because q() appends
// the quoted code.
const char* const kFilaAmbiente =
    "SELECT idAmbiente, Descripcion, Activo, PermitirCortesia, Tipo, CopiarBotoneraDesde, ComanderaBusqueda, "
    "Restringido, VariantePrincipal, PorcentajeTip, SolicitarNombreCliente FROM Ambientes WHERE idAmbiente = ";
const char* const kFilaArea =
    "SELECT idAreaComanda, Descripcion, UbicacionImpresora, UbicacionPlantilla, ImprimirTodoSiempre, NoImprime "
    "FROM AreasComanda WHERE idAreaComanda = ";
const char* const kFilaMesa = "SELECT idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa FROM Mesas WHERE idMesa = ";
const char* const kFilaVariante = "SELECT idVariante, Titulo, Modo, Requerido FROM VariantesVenta WHERE idVariante = ";
const char* const kOpciones = "SELECT Orden, Descripcion FROM VariantesVenta_Detalles WHERE idVariante = ";
const char* const kFilaCuenta =
    "SELECT idCB, idBanco, idCompania, FechaCreacion, Activo, RecibeDesdeCaja, DVO, DPV, DCC, DCP FROM CuentasBancos "
    "WHERE idCB = ";
const char* const kFilaRazon =
    "SELECT idRazon, Descripcion, AplicaRenglon, AplicaVenta, Sistema FROM RazonesQuitarRenglonVenta WHERE idRazon = ";
const char* const kFilaBonificacion =
    "SELECT id, Descripcion, MontoPredeterminado FROM TipoBonificacionPersonal WHERE id = ";

// Completes one of the queries above: q(kFilaMesa, "M1") ends in idMesa = 'M1', and cola adds a
// further condition or an ORDER BY after it. The code is placed between quotes as it comes, so it
// must not contain a quote itself.
QString q(const char* consulta, const char* codigo, const char* cola = "") {
  return QString::fromUtf8(consulta) + QLatin1Char('\'') + QString::fromUtf8(codigo) + QLatin1Char('\'') +
         QString::fromUtf8(cola);
}

class PanelesSalasYBancos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // gtest returns here normally after a skip or fatal failure in the base setup, so it has to be
    // checked; otherwise the seed would run against an engine that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // The service is lent by address. Changing seguridad_.compania later is therefore seen by
    // panels that are already open, which the test of the account list relies on.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // Must come before the first ficha() call, which asks the panel registry for a panel by its
    // number.
    RegistrarPanelesSalasYBancos();
    sembrar();
  }
  void TearDown() override {
    // The service is a member of this fixture, so it is withdrawn before the fixture, and the
    // object with it, is destroyed.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  // The rows every case starts from (the seeded ambient "DEF" included).
  void sembrar() {
    // Date literals differ between engines, so the text comes from the engine's own syntax object.
    // An invalid QTime next to a valid date counts as midnight, hence 2023-01-10 00:00:00 in the
    // expected account rows.
    const QString fecha = db_.Sintaxis().Fecha(QDateTime(QDate(2023, 1, 10), QTime()));
    // Order matters throughout. Side rows and tables go before ambients, and references between
    // ambients are set to NULL before those are deleted; the inserts then run the other way, with
    // SALON before TERRAZA, which copies from it. The list must also be repeatable, since it runs
    // again before each case: a new row that a case saves needs a matching DELETE here.
    for (const QString& s : {
             QStringLiteral("DELETE FROM Ambientes_EDT"), QStringLiteral("DELETE FROM Mesas"),
             QStringLiteral("UPDATE EstacionesDeTrabajo SET Ambiente = NULL"),
             QStringLiteral("DELETE FROM EstacionesDeTrabajo WHERE idEstacion IN ('{6F9619FF-8B86-D011-B42D-00C04FC90001}', "
                            "'{6F9619FF-8B86-D011-B42D-00C04FC90002}')"),
             QStringLiteral("UPDATE Ambientes SET CopiarBotoneraDesde = NULL"),
             QStringLiteral("DELETE FROM Ambientes WHERE idAmbiente <> 'DEF'"),
             QStringLiteral("DELETE FROM VariantesVenta"), QStringLiteral("DELETE FROM AreasComanda"),
             QStringLiteral("DELETE FROM CuentasBancos"), QStringLiteral("DELETE FROM Bancos WHERE idBanco = 'BCO'"),
             QStringLiteral("DELETE FROM Companias WHERE idCompania = 'OTRA'"),
             QStringLiteral("DELETE FROM TipoBonificacionPersonal"),
             QStringLiteral("DELETE FROM RazonesQuitarRenglonVenta WHERE idRazon = 7"),
             QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, Descripcion, UbicacionImpresora, "
                            "UbicacionPlantilla, ImprimirTodoSiempre, NoImprime) VALUES ('COCINA', 'COCINA', "
                            "'Tickera1', '/srv/Plantillas/Cocina.txt', 1, 0)"),
             QStringLiteral("INSERT INTO VariantesVenta (idVariante, Titulo, Modo, Requerido) VALUES ('PUNTO', "
                            "'TERMINO', 0, 1)"),
             QStringLiteral("INSERT INTO VariantesVenta_Detalles (idVariante, Orden, Descripcion) VALUES ('PUNTO', 0, "
                            "'Crudo')"),
             QStringLiteral("INSERT INTO VariantesVenta_Detalles (idVariante, Orden, Descripcion) VALUES ('PUNTO', 1, "
                            "'Medio')"),
             QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Activo, PermitirCortesia, Tipo, "
                            "CopiarBotoneraDesde, ComanderaBusqueda, Restringido, VariantePrincipal, PorcentajeTip, "
                            "SolicitarNombreCliente) VALUES ('SALON', 'SALON', 1, 1, 2, NULL, 'COCINA', 1, 'PUNTO', "
                            "0.15, 0)"),
             QStringLiteral("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo, CopiarBotoneraDesde) VALUES "
                            "('TERRAZA', 'TERRAZA', 3, 'SALON')"),
             QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('RARO', 7)"),
             QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES "
                            "('{6F9619FF-8B86-D011-B42D-00C04FC90001}', 'CAJA 1')"),
             QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES "
                            "('{6F9619FF-8B86-D011-B42D-00C04FC90002}', 'BARRA')"),
             QStringLiteral("INSERT INTO Ambientes_EDT (idAmbiente, idEstacion) VALUES "
                            "('SALON', '{6F9619FF-8B86-D011-B42D-00C04FC90001}')"),
             QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES "
                            "('M1', 'SALON', 'MESA 1', 4, 1)"),
             QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'OTRA EMPRESA')"),
             QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BCO', 'BANCO DE PRUEBA')"),
             QStringLiteral("INSERT INTO CuentasBancos (idCB, idBanco, idCompania, FechaCreacion) VALUES ('CTA1', "
                            "'BCO', 'DEF', ") + fecha + QStringLiteral(")"),
             QStringLiteral("INSERT INTO CuentasBancos (idCB, idBanco, idCompania, FechaCreacion) VALUES ('CTA2', "
                            "'BCO', 'OTRA', ") + fecha + QStringLiteral(")"),
             QStringLiteral("INSERT INTO TipoBonificacionPersonal (id, Descripcion, MontoPredeterminado) VALUES "
                            "('META', 'META MENSUAL', 25.5)")})
      ASSERT_TRUE(db_.EjecutarSQL(s, nullptr, {.avisarError = false})) << s.toStdString();
  }

  // Builds the panel registered under the number and puts it in a test card that plays the generic
  // one. An unregistered number gives a null pointer, which the tests assert on before using the
  // card.
  std::unique_ptr<FichaTipo2DePrueba> ficha(qint32 numero) {
    PanelFichaTipo2* p = PanelesFichaTipo2::Crear(numero);
    if (!p) return nullptr;
    auto f = std::make_unique<FichaTipo2DePrueba>(db_, p);
    f->show();
    return f;
  }

  // Rows as "a;b|c;d": NULL for a null, amounts in their shortest form,
  // dates as stored on SQLite.
  QString filas(const QString& consulta) {
    clsRecordset rs;
    // A failed query gives a text of its own, because an empty string already means "no rows".
    // Cases that expect a row to be absent would otherwise pass on a broken query.
    if (!db_.AbrirRs(rs, consulta, {.avisarError = false})) return QStringLiteral("<error>");
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < rs.NumeroCampos(); ++i) {
        // The value's type decides its text so that one expected string serves all engines: a flag
        // reads 1 or 0 whether it arrives as a boolean or a number, and an amount such as 0.150
        // reads 0.15. NULL is tested first, which keeps it apart from an empty text.
        const QVariant v = rs.Valor(i);
        if (v.isNull()) c << QStringLiteral("NULL");
        else if (v.metaType().id() == QMetaType::QDateTime)
          c << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        else if (v.metaType().id() == QMetaType::Bool) c << (v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto m = Monto::leerInvariante(v.toString())) c << m->toString();
        else c << v.toString();
      }
      r << c.join(QLatin1Char(';'));
    }
    // Rows are joined in the order they arrive, so a query that may return several needs its own
    // ORDER BY, as the option queries have.
    return r.join(QLatin1Char('|'));
  }

  // What the user was told last: the balloon on a box or a message.
  QString aviso() const {
    // Both channels are put together because a refusal may use either one; the cases look for a
    // fragment in the result. ultima() is asked for only when at least one message was recorded.
    QString t = QToolTip::text();
    if (!mensajes_.preguntas().empty()) t += QLatin1Char('\n') + mensajes_.ultima().texto;
    return t;
  }

  SeguridadDePrueba seguridad_;
  MensajesGuionados mensajes_;
};

// A query and the exact text filas() must return for it. An empty expected text means that no row
// may exist.
struct Lectura {
  QString consulta;
  const char* esperado;
};

// One save scenario, run in field order: load, check, edit, save, compare. A null alCargar, editar
// or aviso skips that step. The readings are checked after refusals and failures too, which is
// what proves that nothing was written.
struct CasoGuardar {
  const char* nombre;
  qint32 ficha;
  const char* codigo;
  bool nuevo;
  std::function<void(QWidget&)> alCargar;  // checks of the loaded fields
  std::function<void(QWidget&)> editar;
  FichaTipo2DePrueba::Guardado resultado;
  const char* aviso;  // part of the balloon or message of a refusal
  std::vector<Lectura> lecturas;
};

using G = FichaTipo2DePrueba::Guardado;

// The numbers select the panel: 71 ambients, 72 order areas, 73 tables, 85 sales variants, 60 bank
// accounts, 86 bonus types and 96 reasons for removing a sale line. Many cases save without
// editing, so their expected row shows the defaults or what merely loading and saving changes.
std::vector<CasoGuardar> casosGuardar() {
  return {
      {"AmbienteNuevoSinTocar", 71, "BAR", true,
       [](QWidget& p) {
         EXPECT_EQ(control<QComboBox>(p, "cmbC05")->currentIndex(), 0);
         // The "(Ninguna)" entry is a display text: the row read back has NULL in
         // ComanderaBusqueda and VariantePrincipal.
         EXPECT_EQ(control<QComboBox>(p, "cmbC09")->currentText(), QStringLiteral("(Ninguna)"));
         EXPECT_EQ(control<QComboBox>(p, "cmbC010")->currentText(), QStringLiteral("(Ninguna)"));
         EXPECT_EQ(entradas(p, "cmbC09"), (QStringList{QStringLiteral("(Ninguna)"), QStringLiteral("COCINA")}));
         EXPECT_TRUE(control<QRadioButton>(p, "opAmbBotonera0")->isChecked());
         // isHidden() tells whether this widget itself was hidden, whatever the state of its
         // parents, so the check does not depend on the window being on screen.
         EXPECT_TRUE(control<QComboBox>(p, "cmbC06")->isHidden());
         EXPECT_TRUE(control<QCheckBox>(p, "chkC08")->isChecked());
         EXPECT_FALSE(control<QCheckBox>(p, "chkC020")->isChecked());
         EXPECT_FALSE(control<QCheckBox>(p, "chkC021")->isChecked());
         // BARRA is seeded after CAJA 1 but listed before it, so the list does not follow
         // insertion order. No "*" means that a new ambient starts with no workstation.
         EXPECT_EQ(entradas(p, "liEstaciones"), (QStringList{QStringLiteral("BARRA"), QStringLiteral("CAJA 1")}));
       },
       nullptr, G::Guardado, nullptr,
       {{q(kFilaAmbiente, "BAR"), "BAR;NULL;1;0;0;NULL;NULL;0;NULL;0;0"},
        {q("SELECT idEstacion FROM Ambientes_EDT WHERE idAmbiente = ", "BAR"), ""}}},
      {"AmbienteExistenteSeReescribe", 71, "SALON", false,
       [](QWidget& p) {
         // The position in the list is the stored Tipo, here 2. The next case stores 7, which has
         // no entry: the list falls back to position 0 and the save writes 0 over the 7.
         EXPECT_EQ(control<QComboBox>(p, "cmbC05")->currentIndex(), 2);
         EXPECT_EQ(control<QComboBox>(p, "cmbC09")->currentText(), QStringLiteral("COCINA"));
         EXPECT_EQ(control<QComboBox>(p, "cmbC010")->currentText(), QStringLiteral("PUNTO"));
         // A stored 15 % reads as the 10 % box checked.
         EXPECT_TRUE(control<QCheckBox>(p, "chkC020")->isChecked());
         // This box carries PermitirCortesia, stored as 1. With nothing edited, the saved row
         // differs from the seed in one value: PorcentajeTip goes from 0.15 to 0.1, since a check
         // box cannot hold the original percentage.
         EXPECT_TRUE(control<QCheckBox>(p, "chkC021")->isChecked());
         // The star on CAJA 1 comes from its row in Ambientes_EDT. The selection is what gets
         // saved, so losing it on load would erase that row on the next save.
         EXPECT_EQ(entradas(p, "liEstaciones"), (QStringList{QStringLiteral("BARRA"), QStringLiteral("CAJA 1*")}));
         // The other-ambient list never offers the ambient itself.
         EXPECT_FALSE(entradas(p, "cmbC06").contains(QStringLiteral("SALON")));
       },
       nullptr, G::Guardado, nullptr,
       {{q(kFilaAmbiente, "SALON"), "SALON;SALON;1;1;2;NULL;COCINA;1;PUNTO;0.1;0"},
        {q("SELECT idEstacion FROM Ambientes_EDT WHERE idAmbiente = ", "SALON"), reales::kEstacion1}}},
      {"AmbienteConTipoFueraDeLaLista", 71, "RARO", false,
       [](QWidget& p) { EXPECT_EQ(control<QComboBox>(p, "cmbC05")->currentIndex(), 0); }, nullptr, G::Guardado,
       nullptr, {{q(kFilaAmbiente, "RARO"), "RARO;NULL;1;0;0;NULL;NULL;0;NULL;0;0"}}},
      {"AmbienteQueCopiaDeOtroSinElegirlo", 71, "BAR", true, nullptr,
       [](QWidget& p) {
         // click() is used because it emits clicked as a user's press does, while setChecked()
         // would not. Choosing this option is what reveals the list of other ambients.
         control<QRadioButton>(p, "opAmbBotonera1")->click();
         EXPECT_FALSE(control<QComboBox>(p, "cmbC06")->isHidden());
         // Choosing to copy and then naming no ambient is accepted: the save succeeds and
         // CopiarBotoneraDesde stays NULL, as with an ambient that has its own panel.
         control<QComboBox>(p, "cmbC06")->setCurrentIndex(-1);
       },
       G::Guardado, nullptr, {{q(kFilaAmbiente, "BAR", " AND CopiarBotoneraDesde IS NULL"), "BAR;NULL;1;0;0;NULL;NULL;0;NULL;0;0"}}},
      {"AmbienteNuevoCompleto", 71, "BAR", true, nullptr,
       [](QWidget& p) {
         // Descriptions are trimmed at both ends and put in upper case, but inner spacing is kept:
         // this text is stored as "BAR  NORTE" with both spaces.
         texto(p, "txtD2", QStringLiteral(" bar  norte "));
         control<QRadioButton>(p, "opAmbBotonera1")->click();
         elegir(p, "cmbC06", QStringLiteral("SALON"));
         elegir(p, "cmbC09", QStringLiteral("COCINA"));
         elegir(p, "cmbC010", QStringLiteral("PUNTO"));
         // The entry's position becomes the stored value, so Delivery reads back as Tipo 5.
         elegir(p, "cmbC05", QStringLiteral("Delivery"));
         // The tip box stores the fraction 0.1, not 10.
         marcar(p, "chkC020", true);
         marcar(p, "chkC027", true);
         // No box sets Restringido here: it becomes 1 because a workstation is selected. A later
         // case deselects the only one of SALON and expects 0.
         seleccionarEstacion(p, QStringLiteral("BARRA"), true);
       },
       G::Guardado, nullptr,
       {{q(kFilaAmbiente, "BAR"), "BAR;BAR  NORTE;1;0;5;SALON;COCINA;1;PUNTO;0.1;1"},
        {q("SELECT idEstacion FROM Ambientes_EDT WHERE idAmbiente = ", "BAR"), reales::kEstacion2}}},
      {"AmbienteQueCopiaDeUnoSinMenuPropio", 71, "BAR", true, nullptr,
       [](QWidget& p) {
         control<QRadioButton>(p, "opAmbBotonera1")->click();
         // TERRAZA copies its panel from SALON, so it has none of its own to offer. The save is
         // refused, which rules out chains of copies, and no BAR row is left behind.
         elegir(p, "cmbC06", QStringLiteral("TERRAZA"));
       },
       G::NoValido, PanelAmbientes::kOtroSinBotonera, {{q(kFilaAmbiente, "BAR"), ""}}},
      {"AmbienteQueCopiaDeSiMismo", 71, "SALON", false, nullptr,
       [](QWidget& p) {
         // The code box changed under the list: it names the ambient itself.
         control<QRadioButton>(p, "opAmbBotonera1")->click();
         // The list leaves the open ambient out, so the entry has to be added by hand to reach
         // this check. Lower case shows that the comparison with the code ignores case. The tip
         // must still read 0.15 afterwards: even a plain rewrite of the row would have turned it
         // into 0.1.
         control<QComboBox>(p, "cmbC06")->addItem(QStringLiteral("salon"));
         elegir(p, "cmbC06", QStringLiteral("salon"));
       },
       G::NoValido, PanelAmbientes::kOtroIgualAlCodigo,
       {{q(kFilaAmbiente, "SALON"), "SALON;SALON;1;1;2;NULL;COCINA;1;PUNTO;0.15;0"}}},
      {"AmbienteSinEstacionesDejaDeEstarRestringido", 71, "SALON", false, nullptr,
       [](QWidget& p) { seleccionarEstacion(p, QStringLiteral("CAJA 1"), false); }, G::Guardado, nullptr,
       {{q("SELECT Restringido FROM Ambientes WHERE idAmbiente = ", "SALON"), "0"},
        {q("SELECT idEstacion FROM Ambientes_EDT WHERE idAmbiente = ", "SALON"), ""}}},
      {"AmbienteCuyasEstacionesNoSeGuardanNoGuardaNada", 71, "SALON", false, nullptr,
       [](QWidget& p) {
         // A workstation row the database refuses (here a second row of the
         // same workstation): the ambient's own row goes back with it.
         seleccionarEstacion(p, QStringLiteral("BARRA"), true);
         // The id to be saved travels in the item's UserRole data. CAJA 1 is still selected, so
         // giving BARRA the same id makes the save insert the pair SALON and kEstacion1 twice.
         control<QListWidget>(p, "liEstaciones")->findItems(QStringLiteral("BARRA"), Qt::MatchExactly)
             .first()->setData(Qt::UserRole, QString::fromLatin1(reales::kEstacion1));
         // The new name makes the rollback visible: if the ambient's own row were kept when the
         // workstation rows fail, the description would read back as OTRO NOMBRE instead of SALON.
         texto(p, "txtD2", QStringLiteral("otro nombre"));
       },
       G::Fallido, nullptr,
       {{q("SELECT Descripcion FROM Ambientes WHERE idAmbiente = ", "SALON"), "SALON"},
        {q("SELECT idEstacion FROM Ambientes_EDT WHERE idAmbiente = ", "SALON"), reales::kEstacion1}}},

      {"ComanderaSinDescripcion", 72, "BARRA", true, nullptr, nullptr, G::NoValido,
       "Se requiere datos en este campo: Descripción", {{q(kFilaArea, "BARRA"), ""}}},
      {"ComanderaNuevaGuardaRutasComoSeEscriben", 72, "BARRA", true,
       [](QWidget& p) { EXPECT_TRUE(control<QCheckBox>(p, "chkC010")->isChecked()); },
       [](QWidget& p) {
         texto(p, "txtD3", QStringLiteral(" barra "));
         // Paths are trimmed but keep their case, unlike the description above, since file names
         // can be case sensitive. The doubled backslashes are C++ escapes: the stored text starts
         // with two and has one before Tickera1.
         texto(p, "txtD4", QStringLiteral("  \\\\PC-Bar\\Tickera1 "));
         texto(p, "txtD12", QStringLiteral(" /srv/Plantillas/Comanda.TXT "));
       },
       G::Guardado, nullptr,
       {{q(kFilaArea, "BARRA"), "BARRA;BARRA;\\\\PC-Bar\\Tickera1;/srv/Plantillas/Comanda.TXT;1;0"}}},
      {"ComanderaExistente", 72, "COCINA", false,
       [](QWidget& p) {
         EXPECT_EQ(control<QLineEdit>(p, "txtD12")->text(), QStringLiteral("/srv/Plantillas/Cocina.txt"));
       },
       [](QWidget& p) {
         // The two boxes are separate columns: this one turns ImprimirTodoSiempre to 0 and the
         // next turns NoImprime to 1, while both paths must come back unchanged.
         marcar(p, "chkC010", false);
         marcar(p, "chkC019", true);
       },
       G::Guardado, nullptr, {{q(kFilaArea, "COCINA"), "COCINA;COCINA;Tickera1;/srv/Plantillas/Cocina.txt;0;1"}}},

      {"MesaNuevaSinTocar", 73, "M2", true,
       [](QWidget& p) {
         // A new table starts in the ambient DEF with 0 places and active. Saved untouched it is
         // valid and its description is NULL, whereas an order area is refused without one.
         EXPECT_EQ(control<QComboBox>(p, "cmbC08")->currentText(), QStringLiteral("DEF"));
         EXPECT_EQ(control<QLineEdit>(p, "txtD5")->text(), QStringLiteral("0"));
         EXPECT_TRUE(control<QCheckBox>(p, "chkC09")->isChecked());
       },
       nullptr, G::Guardado, nullptr, {{q(kFilaMesa, "M2"), "M2;DEF;NULL;0;1"}}},
      {"MesaConPuestosNegativos", 73, "M2", true, nullptr,
       [](QWidget& p) {
         texto(p, "txtD6", QStringLiteral("ventana"));
         // Negative counts are accepted and stored as typed. What is refused is text that is not a
         // number, and also an empty box: it is not taken as 0.
         texto(p, "txtD5", QStringLiteral("-2"));
         elegir(p, "cmbC08", QStringLiteral("SALON"));
       },
       G::Guardado, nullptr, {{q(kFilaMesa, "M2"), "M2;SALON;VENTANA;-2;1"}}},
      {"MesaConPuestosNoNumericos", 73, "M2", true, nullptr, [](QWidget& p) { texto(p, "txtD5", QStringLiteral("abc")); },
       G::NoValido, "Debe Introducir un valor numérico", {{q(kFilaMesa, "M2"), ""}}},
      {"MesaSinPuestos", 73, "M2", true, nullptr, [](QWidget& p) { texto(p, "txtD5", QString()); }, G::NoValido,
       "Debe Introducir un valor numérico", {{q(kFilaMesa, "M2"), ""}}},
      {"MesaExistente", 73, "M1", false,
       [](QWidget& p) {
         EXPECT_EQ(control<QComboBox>(p, "cmbC08")->currentText(), QStringLiteral("SALON"));
         EXPECT_EQ(control<QLineEdit>(p, "txtD5")->text(), QStringLiteral("4"));
       },
       [](QWidget& p) {
         // Moving the table to another ambient changes idAmbiente in the same row; the description
         // and the 4 places, not touched here, must survive the save.
         elegir(p, "cmbC08", QStringLiteral("TERRAZA"));
         marcar(p, "chkC09", false);
       },
       G::Guardado, nullptr, {{q(kFilaMesa, "M1"), "M1;TERRAZA;MESA 1;4;0"}}},

      {"VarianteSinTitulo", 85, "SALSAS", true, nullptr,
       [](QWidget& p) {
         // An option is added first so that the list is not empty and the missing title is the one
         // thing left to refuse. The next case does the reverse, a title without options.
         texto(p, "txtCO4", QStringLiteral("Ajo"));
         control<QPushButton>(p, "bListaVariantes3")->click();
       },
       G::NoValido, "Se requiere datos en este campo: Título", {{q(kFilaVariante, "SALSAS"), ""}}},
      {"VarianteSinOpciones", 85, "SALSAS", true, nullptr, [](QWidget& p) { texto(p, "txtCO8", QStringLiteral("x")); },
       G::NoValido, "Debe colocar al menos un renglón en la lista", {{q(kFilaVariante, "SALSAS"), ""}}},
      {"VarianteNuevaGuardaSusOpcionesEnOrden", 85, "SALSAS", true,
       [](QWidget& p) { EXPECT_FALSE(control<QCheckBox>(p, "chkC014")->isChecked()); },
       [](QWidget& p) {
         texto(p, "txtCO8", QStringLiteral(" salsas "));
         marcar(p, "chkC014", true);
         // Three rules in one list: options are trimmed, they keep their case unlike the title,
         // and repeats are allowed. The result is 0;Picante, 1;ajo, 2;Picante, with Orden counted
         // from 0 by position.
         for (const char* o : {"Picante", " ajo ", "Picante"}) {
           texto(p, "txtCO4", QString::fromLatin1(o));
           control<QPushButton>(p, "bListaVariantes3")->click();
         }
       },
       G::Guardado, nullptr,
       {{q(kFilaVariante, "SALSAS"), "SALSAS;SALSAS;1;0"},
        {q(kOpciones, "SALSAS", " ORDER BY Orden"), "0;Picante|1;ajo|2;Picante"}}},
      {"VarianteExistenteReordenada", 85, "PUNTO", false,
       [](QWidget& p) {
         EXPECT_EQ(entradas(p, "lVariantes"), (QStringList{QStringLiteral("Crudo"), QStringLiteral("Medio")}));
         // Loading selects no option, so there is nothing for the remove button to act on until a
         // row is chosen.
         EXPECT_FALSE(control<QPushButton>(p, "bListaVariantes2")->isEnabled());
       },
       [](QWidget& p) {
         control<QListWidget>(p, "lVariantes")->setCurrentRow(1);
         // Moves Medio above Crudo. Orden is written again from the position in the list, so Medio
         // goes from 1 to 0 and Crudo from 0 to 1.
         control<QPushButton>(p, "bListaVariantes0")->click();
         texto(p, "txtCO8", QStringLiteral("punto de coccion"));
       },
       G::Guardado, nullptr,
       {{q(kFilaVariante, "PUNTO"), "PUNTO;PUNTO DE COCCION;0;1"},
        {q(kOpciones, "PUNTO", " ORDER BY Orden"), "0;Medio|1;Crudo"}}},

      {"CuentaNuevaSinTocar", 60, "CTA3", true,
       [](QWidget& p) {
         // The banks on file are offered; a new account starts on the default one.
         EXPECT_EQ(entradas(p, "cmbC07"), (QStringList{QStringLiteral("BCO"), QStringLiteral("DEF")}));
         EXPECT_EQ(control<QComboBox>(p, "cmbC07")->currentText(), QStringLiteral("DEF"));
       },
       nullptr, G::Guardado, nullptr, {{q(kFilaCuenta, "CTA3"), "CTA3;DEF;DEF;2024-03-15 00:00:00;1;1;1;1;1;1"}}},
      {"CuentaNuevaInactiva", 60, "CTA3", true, nullptr, [](QWidget& p) { marcar(p, "chkC01", false); }, G::Guardado,
       nullptr, {{q(kFilaCuenta, "CTA3"), "CTA3;DEF;DEF;2024-03-15 00:00:00;0;1;1;1;1;1"}}},
      {"CuentaNuevaSinDepositos", 60, "CTA3", true, nullptr, [](QWidget& p) { marcar(p, "chkC02", false); },
       G::Guardado, nullptr, {{q(kFilaCuenta, "CTA3"), "CTA3;DEF;DEF;2024-03-15 00:00:00;1;0;1;1;1;1"}}},
      {"CuentaExistente", 60, "CTA1", false,
       [](QWidget& p) { EXPECT_EQ(control<QComboBox>(p, "cmbC07")->currentText(), QStringLiteral("BCO")); },
       [](QWidget& p) { marcar(p, "chkC06", false); }, G::Guardado, nullptr,
       {{q(kFilaCuenta, "CTA1"), "CTA1;BCO;DEF;2023-01-10 00:00:00;1;1;1;1;1;0"}}},
      {"CuentaDeOtraCompaniaNoSeCambia", 60, "CTA2", false, nullptr, [](QWidget& p) { marcar(p, "chkC01", false); },
       G::Fallido, nullptr, {{q(kFilaCuenta, "CTA2"), "CTA2;BCO;OTRA;2023-01-10 00:00:00;1;1;1;1;1;1"}}},

      {"BonificacionNueva", 86, "META2", true, nullptr, [](QWidget& p) { texto(p, "txtD9", QStringLiteral("premio")); },
       G::Guardado, nullptr, {{q(kFilaBonificacion, "META2"), "META2;PREMIO;0"}}},
      {"BonificacionExistenteSoloCambiaSuDescripcion", 86, "META", false,
       [](QWidget& p) { EXPECT_EQ(control<QLineEdit>(p, "txtD9")->text(), QStringLiteral("META MENSUAL")); },
       [](QWidget& p) { texto(p, "txtD9", QStringLiteral("meta trimestral")); }, G::Guardado, nullptr,
       {{q(kFilaBonificacion, "META"), "META;META TRIMESTRAL;25.5"}}},

      {"RazonNueva", 96, "7", true,
       [](QWidget& p) {
         // A new reason is offered in both situations by default. Clearing one is allowed, but
         // clearing both is refused, as a later case checks.
         EXPECT_TRUE(control<QCheckBox>(p, "chkAplicaRenglon")->isChecked());
         EXPECT_TRUE(control<QCheckBox>(p, "chkAplicaVenta")->isChecked());
       },
       [](QWidget& p) {
         // The upper-casing must handle accented letters too: the stored text is PLATO FRÍO.
         texto(p, "txtDescripcion", QStringLiteral(" plato frío "));
         marcar(p, "chkAplicaVenta", false);
       },
       G::Guardado, nullptr, {{q(kFilaRazon, "7"), "7;PLATO FRÍO;1;0;0"}}},
      {"RazonConCodigoNoNumerico", 96, "FRIO", true, nullptr,
       [](QWidget& p) { texto(p, "txtDescripcion", QStringLiteral("plato frio")); }, G::NoValido,
       "debe ser un número entero", {{q(kFilaRazon, "FRIO"), ""}}},
      {"RazonSinDescripcion", 96, "8", true, nullptr, nullptr, G::NoValido,
       "Se requiere datos en este campo: Descripción", {{q(kFilaRazon, "8"), ""}}},
      {"RazonQueNoSeOfreceEnNingunCaso", 96, "8", true, nullptr,
       [](QWidget& p) {
         texto(p, "txtDescripcion", QStringLiteral("nunca"));
         // With this box and the next both off, the reason could not be offered anywhere, so the
         // save is refused and no row appears.
         marcar(p, "chkAplicaRenglon", false);
         marcar(p, "chkAplicaVenta", false);
       },
       G::NoValido, "en ambos casos", {{q(kFilaRazon, "8"), ""}}},
      {"RazonDelSistemaCambiaSuTextoYSeSigueOfreciendo", 96, "1", false,
       [](QWidget& p) {
         // sembrar() does not restore reason 1, and this case renames it. A case that needs the
         // original text has to come before this one.
         EXPECT_EQ(control<QLineEdit>(p, "txtDescripcion")->text(), QStringLiteral("ERROR DE CAPTURA"));
       },
       [](QWidget& p) { texto(p, "txtDescripcion", QStringLiteral("error del mesero")); }, G::Guardado, nullptr,
       {{q(kFilaRazon, "1"), "1;ERROR DEL MESERO;1;1;1"}}},
  };
}

TEST_P(PanelesSalasYBancos, CargarValidarYGuardar) {
  for (const CasoGuardar& c : casosGuardar()) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from the same rows whatever the previous one saved, so cases can be added
    // or reordered, apart from the one that renames reason 1.
    sembrar();
    {
      // The inner block destroys the card before the next round seeds again, so no open panel is
      // left over rows that are being deleted.
      auto f = ficha(c.ficha);
      ASSERT_NE(f, nullptr);
      QToolTip::hideText();
      // The message log lives as long as the fixture. Left as it was, aviso() could find the text
      // of an earlier case and pass a refusal that said nothing.
      mensajes_.limpiar();
      // ASSERT here ends the whole test, so later cases do not run; the EXPECT checks below record
      // a failure and let the loop go on.
      ASSERT_TRUE(f->cargar(QString::fromLatin1(c.codigo), c.nuevo));
      if (c.alCargar) c.alCargar(f->panel());
      if (c.editar) c.editar(f->panel());
      EXPECT_EQ(f->guardar(), c.resultado) << f->ultimoError.toStdString();
      if (c.aviso) {
        EXPECT_TRUE(aviso().contains(QString::fromUtf8(c.aviso))) << aviso().toStdString();
      }
      // Checked for successes, refusals and failures alike: a transaction left open would take in
      // the seed and the saves of the following cases.
      EXPECT_EQ(db_.NivelTransaccion(), 0);
      for (const Lectura& l : c.lecturas) EXPECT_EQ(filas(l.consulta), QString::fromUtf8(l.esperado)) << l.consulta.toStdString();
    }
  }
}

// One delete scenario. eliminado is the answer expected from eliminar(); for a refusal, the
// readings show that the rows are still there.
struct CasoEliminar {
  const char* nombre;
  qint32 ficha;
  const char* codigo;
  const char* antes;  // a statement run first, or nullptr
  bool eliminado;
  std::vector<Lectura> lecturas;
};

TEST_P(PanelesSalasYBancos, Eliminar) {
  // The readings go beyond the deleted row. References from other tables must become NULL:
  // deleting COCINA clears SALON's ComanderaBusqueda, and deleting PUNTO clears its
  // VariantePrincipal and removes both options.
  const std::vector<CasoEliminar> casos = {
      {"AmbienteSinMesas", 71, "TERRAZA", nullptr, true,
       {{q(kFilaAmbiente, "TERRAZA"), ""}, {q("SELECT idAmbiente FROM Ambientes WHERE idAmbiente = ", "SALON"), "SALON"}}},
      // An ambient that still has tables stays, with its workstations.
      {"AmbienteConMesas", 71, "SALON", nullptr, false,
       {{q("SELECT idEstacion FROM Ambientes_EDT WHERE idAmbiente = ", "SALON"), reales::kEstacion1},
        {q("SELECT idAmbiente FROM Mesas WHERE idMesa = ", "M1"), "SALON"}}},
      // Its workstation rows go with it, and who copied its panel gets its own.
      {"AmbienteDelQueCopiaOtro", 71, "SALON", "DELETE FROM Mesas", true,
       {{QStringLiteral("SELECT idAmbiente FROM Ambientes_EDT"), ""},
        {q("SELECT CopiarBotoneraDesde FROM Ambientes WHERE idAmbiente = ", "TERRAZA"), "NULL"}}},
      {"VarianteConSusOpciones", 85, "PUNTO", nullptr, true,
       {{QStringLiteral("SELECT idVariante FROM VariantesVenta_Detalles"), ""},
        {q("SELECT VariantePrincipal FROM Ambientes WHERE idAmbiente = ", "SALON"), "NULL"}}},
      {"Comandera", 72, "COCINA", nullptr, true,
       {{q("SELECT ComanderaBusqueda FROM Ambientes WHERE idAmbiente = ", "SALON"), "NULL"}}},
      {"Mesa", 73, "M1", nullptr, true, {{q(kFilaMesa, "M1"), ""}}},
      {"CuentaDeLaCompania", 60, "CTA1", nullptr, true, {{q(kFilaCuenta, "CTA1"), ""}}},
      {"CuentaDeOtraCompania", 60, "CTA2", nullptr, false, {{q("SELECT idCompania FROM CuentasBancos WHERE idCB = ", "CTA2"), "OTRA"}}},
      {"Bonificacion", 86, "META", nullptr, true, {{q(kFilaBonificacion, "META"), ""}}},
  };
  for (const CasoEliminar& c : casos) {
    SCOPED_TRACE(c.nombre);
    sembrar();
    if (c.antes) {
      // Runs after the seed, since the seed would bring the rows back. With the tables deleted,
      // SALON is no longer held by M1 and can go.
      ASSERT_TRUE(db_.EjecutarSQL(QString::fromLatin1(c.antes), nullptr, {.avisarError = false}));
    }
    auto f = ficha(c.ficha);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->cargar(QString::fromLatin1(c.codigo), false));
    // False is expected in two cases: an ambient that still has tables, and an account of a
    // company other than the current one.
    EXPECT_EQ(f->eliminar(QString::fromLatin1(c.codigo)), c.eliminado);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    for (const Lectura& l : c.lecturas) EXPECT_EQ(filas(l.consulta), QString::fromUtf8(l.esperado)) << l.consulta.toStdString();
  }
}

TEST_P(PanelesSalasYBancos, LaListaDeCuentasEsLaDeLaCompania) {
  auto f = ficha(60);
  ASSERT_NE(f, nullptr);
  // The seed has one account for each company, so a query that forgot the company would return
  // both rows, not CTA1 alone.
  EXPECT_EQ(filas(f->panel().Configuracion().ConsultaCodigos), QStringLiteral("CTA1"));
  // Configuracion() is asked again on the same open card and must give a query for the new
  // company; a query text kept from the first call would still return CTA1.
  seguridad_.compania = QStringLiteral("OTRA");
  EXPECT_EQ(filas(f->panel().Configuracion().ConsultaCodigos), QStringLiteral("CTA2"));
  // Without a company nothing is written.
  seguridad_.compania.clear();
  // Loading a new code works even without a company; the refusal comes at the save, as NoValido,
  // before a row is written.
  ASSERT_TRUE(f->cargar(QStringLiteral("CTA9"), true));
  EXPECT_EQ(f->guardar(), G::NoValido);
  EXPECT_EQ(filas(q(kFilaCuenta, "CTA9")), QString());
}

TEST_P(PanelesSalasYBancos, AmbientePredeterminadoDelEquipo) {
  auto f = ficha(71);
  ASSERT_NE(f, nullptr);
  // The cast is not checked at run time: it holds as long as number 71 is registered to
  // PanelAmbientes.
  auto* panel = static_cast<PanelAmbientes*>(&f->panel());
  // The id finds the row to update, while the name is used in the messages: they say PC-CAJA
  // although the row's own Nombre is CAJA 1.
  panel->EstablecerEstacion(QString::fromLatin1(reales::kEstacion1), QStringLiteral("PC-CAJA"));
  ASSERT_TRUE(f->cargar(QStringLiteral("SALON"), false));
  const QString consulta = q("SELECT Ambiente FROM EstacionesDeTrabajo WHERE idEstacion = ", reales::kEstacion1);

  // The seed leaves the workstation with no default ambient, so this first press sets SALON
  // without asking.
  control<QPushButton>(*panel, "bFijarAmbiente")->click();
  EXPECT_EQ(filas(consulta), QStringLiteral("SALON"));
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Ambiente SALON establecido como predeterminado para este equipo PC-CAJA"));

  // With a default already there it asks first; No keeps it.
  mensajes_.responder(vb::No);
  // A different ambient is opened on purpose: SALON is the stored default and TERRAZA the open
  // one, so the checks below can tell keeping, replacing and clearing apart.
  ASSERT_TRUE(f->cargar(QStringLiteral("TERRAZA"), false));
  control<QPushButton>(*panel, "bFijarAmbiente")->click();
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Este equipo ya tiene ambiente predeterminado"));
  EXPECT_EQ(filas(consulta), QStringLiteral("SALON"));
  // Yes only clears it; the open ambient is not made the default.
  mensajes_.responder(vb::Yes);
  control<QPushButton>(*panel, "bFijarAmbiente")->click();
  EXPECT_EQ(filas(consulta), QStringLiteral("NULL"));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Este equipo PC-CAJA ya no tiene ambiente predeterminado"));

  // A card that may not be changed does not change the workstation either.
  f->editable = false;
  control<QPushButton>(*panel, "bFijarAmbiente")->click();
  EXPECT_EQ(filas(consulta), QStringLiteral("NULL"));
}

TEST_P(PanelesSalasYBancos, ListaDeOpcionesDeUnaVariante) {
  auto f = ficha(85);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->cargar(QStringLiteral("PUNTO"), false));
  QWidget& p = f->panel();
  auto* lista = control<QListWidget>(p, "lVariantes");
  // Buttons 0 to 3 move up, move down, remove and add. The temporary name lives until the end of
  // the full expression, long enough for the lookup.
  auto boton = [&](int i) { return control<QPushButton>(p, QStringLiteral("bListaVariantes%1").arg(i).toLatin1().constData()); };
  // Packs the enabled state of up, down and remove into three digits, so "011" means that up is
  // disabled and the other two are enabled.
  auto estado = [&] {
    return QString::fromLatin1("%1%2%3").arg(boton(0)->isEnabled()).arg(boton(1)->isEnabled()).arg(boton(2)->isEnabled());
  };
  lista->setCurrentRow(0);
  EXPECT_EQ(estado(), QStringLiteral("011"));
  // The first option cannot go up.
  boton(0)->click();
  EXPECT_EQ(entradas(p, "lVariantes"), (QStringList{QStringLiteral("Crudo*"), QStringLiteral("Medio")}));
  lista->setCurrentRow(1);
  // On the last row the ends are reversed: it can go up and be removed, but not down.
  EXPECT_EQ(estado(), QStringLiteral("101"));
  // Removing Medio passes the selection to Crudo. As the only row it can move neither way, which
  // leaves just the remove button enabled.
  boton(2)->click();
  EXPECT_EQ(entradas(p, "lVariantes"), QStringList{QStringLiteral("Crudo*")});
  EXPECT_EQ(estado(), QStringLiteral("001"));
  boton(2)->click();
  EXPECT_TRUE(entradas(p, "lVariantes").isEmpty());
  // With no row left nothing can be moved or removed, so the three buttons are disabled and a
  // further press has no effect.
  EXPECT_EQ(estado(), QStringLiteral("000"));
  // An empty add-option box adds nothing.
  texto(p, "txtCO4", QStringLiteral("   "));
  // Three spaces count as empty once trimmed: nothing is added and a balloon asks for a value.
  boton(3)->click();
  EXPECT_TRUE(entradas(p, "lVariantes").isEmpty());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Debe introducir un valor en este campo")));
  // Leaving without saving: the stored options are untouched.
  EXPECT_EQ(filas(q(kOpciones, "PUNTO", " ORDER BY Orden")), QStringLiteral("0;Crudo|1;Medio"));
}

// TEST_P bodies run only for a suite that has been instantiated; this line does that for the
// fixture.
VELMORA_EN_CADA_MOTOR(PanelesSalasYBancos);

}  // namespace
