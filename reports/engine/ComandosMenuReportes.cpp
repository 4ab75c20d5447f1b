/*
 * Turns a menu tag into work: the tag is looked up in a constant table, its right is checked, an
 * optional company scope is loaded, and the row's action decides what runs. Reports and windows
 * are reached through std::function members that the constructor binds to the service, so
 * replacing one changes where the work goes and leaves the dispatch as it is. The request and the
 * scope are built anew for each command and handed down as arguments, so nothing chosen for one
 * command stays in this object for the next.
 */
#include "ComandosMenuReportes.h"

#include <algorithm>

#include "AlcanceCompania.h"
#include "CadenasReportes.h"
#include "EstadoReportes.h"
#include "IAplicacion.h"
#include "SeleccionCompaniaReporte.h"
#include "ServicioVecino.h"
#include "EtiquetasReportes.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelReportes.h"
#include "labels/clsEtiquetas.h"
#include "mensajes/ServicioMensajes.h"

namespace {

using A = ComandosMenuReportes::Accion;

// Each row is tag, action, report number and, where given, a title; the two window commands carry
// -1 because no report is run for them. A row without a title falls back to its caption, so 20080
// runs report 22 under text 20080, while 26070 runs report 117 under its own literal. Tags must
// stay unique, since Buscar stops at the first match.
const std::vector<ComandosMenuReportes::Comando> kComandos = {
    {20041, A::MinimosYRepetible, 2},
    {20049, A::Repetible, 5},
    {20055, A::OpcionesReportes, -1},
    {20080, A::Repetible, 22},
    {20082, A::Repetible, 23},
    {20084, A::Repetible, 24},
    {20086, A::Repetible, 26},
    {20088, A::Repetible, 25},
    {20092, A::Repetible, 35},
    {20094, A::ListaPreciosReal, 36},
    {20096, A::Repetible, 45},
    {25015, A::Repetible, 11},
    {25023, A::Repetible, 33},
    {25025, A::ConfigurarEtiquetas, -1},
    {25028, A::Repetible, 37},
    {25032, A::Repetible, 38},
    {25034, A::UnaVez, 39},
    {25036, A::UnaVez, 40},
    {25038, A::Repetible, 41},
    {25042, A::Repetible, 43},
    {25044, A::Repetible, 44},
    {25046, A::Repetible, 47},
    {25048, A::Repetible, 9},
    {25050, A::ListaPreciosCualquiera, 52},
    {25052, A::Repetible, 53},
    {25054, A::Repetible, 56},
    {25056, A::Repetible, 59},
    {25058, A::Repetible, 62},
    {25060, A::Repetible, 63},
    {25062, A::Repetible, 66},
    {25064, A::Repetible, 67},
    {26016, A::Repetible, 58},
    {26020, A::Repetible, 65},
    {26022, A::Repetible, 68},
    {26024, A::Repetible, 73},
    {26026, A::Repetible, 84},
    {26028, A::Repetible, 86},
    {26032, A::Repetible, 87},
    {26034, A::Repetible, 88},
    {26036, A::Repetible, 89},
    {26038, A::Repetible, 90},
    {26042, A::Repetible, 91},
    {26044, A::Repetible, 92},
    {26046, A::Repetible, 93},
    {26048, A::Repetible, 94},
    {26050, A::Repetible, 96},
    {26052, A::Repetible, 97},
    {26054, A::Repetible, 98},
    {26056, A::Repetible, 100},
    {26058, A::Repetible, 102},
    {26060, A::Repetible, 103},
    {26062, A::Repetible, 104},
    {26064, A::Repetible, 106},
    {26066, A::Repetible, 110},
    {26068, A::Repetible, 116},
    {26070, A::Repetible, 117, "Lista general de Precios"},
    {26072, A::Repetible, 118, "Listado de Códigos de Barras"},
    {26074, A::Repetible, 122, "Listado de Operaciones de Ventas"},
    {26178, A::Repetible, 123, "Borrador Declaración IVA"},
    {26180, A::Repetible, 124, "Resumen Jornadas de Caja"},
    {26182, A::Repetible, 126, "Articulos Compuestos Vendidos"},
    {26184, A::Repetible, 127, "Listado Artículos"},
    {26186, A::Repetible, 128, "Listado con Existencia Comprometida"},
    {26187, A::Repetible, 131, "Libro de Licores"},
};

// Text number of the prompt shown by the price list picker.
constexpr qint32 kTextoListaPrecios = 36657;

}  // namespace

const std::vector<ComandosMenuReportes::Comando>& ComandosMenuReportes::Tabla() { return kComandos; }

// Gives back a copy of the row, or nullopt for an unknown tag. The copy's Titulo still points to a
// string literal, so it stays valid however long the copy is kept.
std::optional<ComandosMenuReportes::Comando> ComandosMenuReportes::Buscar(qint32 tag) {
  const auto it = std::find_if(kComandos.begin(), kComandos.end(), [tag](const Comando& c) { return c.Tag == tag; });
  if (it == kComandos.end()) return std::nullopt;
  return *it;
}

// Removes each "&" in the text, not just the first, so the result can serve as a plain title.
QString ComandosMenuReportes::Caption(qint32 tag) { return CadenasReportes::texto(tag).remove(u'&'); }

// A null Titulo is what selects the caption. The literals hold accented letters and are decoded as
// UTF-8, so this source must be saved in that encoding.
QString ComandosMenuReportes::TituloDe(const Comando& comando) {
  return comando.Titulo ? QString::fromUtf8(comando.Titulo) : Caption(comando.Tag);
}

// The callbacks keep a bare pointer to the service, so the service must outlive this object and
// any copy made of it or of its callbacks.
ComandosMenuReportes::ComandosMenuReportes(clsZelReportes& reportes) : reportes_(reportes) {
  // The service, not this object: a copy of the commands runs the same.
  clsZelReportes* r = &reportes;
  // The request arrives const and is copied so that the scope can be put into it. The scope given
  // here replaces whatever Alcance the request carried, even when it is null.
  CorrerReporte = [r](qint16 numero, const PeticionReporte& peticion, std::shared_ptr<const AlcanceCompania> alcance) {
    PeticionReporte p = peticion;
    p.Alcance = std::move(alcance);
    return r->Reporte(numero, p);
  };
  CorridaRepetible = [r] { return r->UltimaCorridaRepetible(); };
  AbrirOpcionesReportes = [r] { r->VentanaOpcionesReporte(-1, {}, true); };
  // The label nature is set to items before the engine is asked for. When there is no engine the
  // user gets a notice instead of the window.
  AbrirConfiguracionEtiquetas = [r] {
    EtiquetasReportes& etiquetas = r->Etiqueta();
    etiquetas.NaturalezaEtiqueta(EtiquetasReportes::eItem);
    // The shared engine's configuration (it asks for the right itself).
    if (clsEtiquetas* motor = etiquetas.MotorCreado())
      motor->FormConfigurar();
    else
      ServicioVecino::avisarNoDisponible(QStringLiteral("La configuración de impresión de etiquetas"));
  };
}

QString ComandosMenuReportes::Producto() const { return reportes_.NombreProducto(); }

// Default options also mean that no company is chosen, so the run gets a null scope.
ComandosMenuReportes::Resultado ComandosMenuReportes::Ejecutar(const QString& vTag) { return Ejecutar(vTag, Opciones{}); }

// Hecho means that the action was carried through, not that a report came out: EmitirReporte
// returns nothing, so a failed run ends as Hecho too. The tests go from cheap to costly, and each
// one leaves before the next has any effect.
ComandosMenuReportes::Resultado ComandosMenuReportes::Ejecutar(const QString& vTag, const Opciones& opciones) {
  bool esNumero = false;
  // Blanks around the number are accepted, so " 20049 " runs report 5; an empty text or "20049x"
  // does not convert and ends as SinComando.
  const qint32 tag = vTag.trimmed().toInt(&esNumero);
  if (!esNumero) return Resultado::SinComando;
  const std::optional<Comando> comando = Buscar(tag);
  if (!comando) return Resultado::SinComando;
  // The right first: nothing is read, asked or chosen for a user who may not
  // have the command.
  if (!Permitido(tag, opciones)) return Resultado::Denegado;

  // Stays null when the options name no company, and the run then carries no scope of its own.
  std::shared_ptr<const AlcanceCompania> alcance;
  if (!PrepararAlcance(opciones, alcance)) return Resultado::Cancelado;

  const QString titulo = TituloDe(*comando);
  switch (comando->Tipo) {
    case Accion::Repetible:
      EmitirReporte(comando->Reporte, titulo, true, alcance);
      break;
    case Accion::UnaVez:
      EmitirReporte(comando->Reporte, titulo, false, alcance);
      break;
    // The answer to the offer does not matter to the report, which runs whether the user accepts,
    // declines or is never asked.
    case Accion::MinimosYRepetible:
      OfrecerRecalcularMinimos();
      EmitirReporte(comando->Reporte, titulo, true, alcance);
      break;
    // Both actions share this path and differ in the flag alone. A missing value stops the
    // command, while an empty text is a valid answer that goes on without a list.
    case Accion::ListaPreciosReal:
    case Accion::ListaPreciosCualquiera: {
      const std::optional<QString> lista = PedirListaPrecios(comando->Tipo == Accion::ListaPreciosReal);
      if (!lista) return Resultado::Cancelado;
      EmitirReporte(comando->Reporte, titulo, false, alcance, *lista);
      break;
    }
    case Accion::OpcionesReportes:
      AbrirOpcionesReportes();
      break;
    case Accion::ConfigurarEtiquetas:
      AbrirConfiguracionEtiquetas();
      break;
  }
  return Resultado::Hecho;
}

// Without an application there is nobody to ask, so the answer is a denial. The tag itself is the
// right's number.
bool ComandosMenuReportes::Permitido(qint32 tag, const Opciones& opciones) {
  IAplicacion* app = reportes_.Aplicacion();
  if (!app) return false;
  return app->tienePermiso(tag, QString(), QStringLiteral("REPORTES"), opciones.PedirCredenciales,
                           opciones.AvisarNegado, nullptr);
}

// True with a null scope means that no company was chosen; false means that one was chosen but
// could not be loaded, and the caller must not run the report unrestricted instead. The data are
// loaded into a new object, so the library's default scope is left alone.
bool ComandosMenuReportes::PrepararAlcance(const Opciones& opciones, std::shared_ptr<const AlcanceCompania>& alcance) {
  if (!opciones.CompaniaSede) return true;
  std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  clsDB* db = reportes_.Aplicacion() ? reportes_.Aplicacion()->clsDB() : nullptr;
  if (!estado || !db) return false;
  // The chosen company's header over the current one: choosing every
  // company keeps the header texts and clears code, branch and inventory.
  auto a = std::make_shared<AlcanceCompania>(estado->AlcancePredeterminado());
  if (!SeleccionCompaniaReporte::CargarDatosCompania(*a, *db, opciones.CompaniaSede->first,
                                                     opciones.CompaniaSede->second))
    return false;
  // Handed over after a successful load only, so the caller never holds a half-filled scope; from
  // here on it is read-only.
  alcance = std::move(a);
  return true;
}

// The request is built once and reused for each repetition, so another report alike starts with
// the same title, price list and scope. With repetir false there is a single run and its result is
// dropped.
void ComandosMenuReportes::EmitirReporte(qint16 numero, const QString& titulo, bool repetir,
                                         const std::shared_ptr<const AlcanceCompania>& alcance,
                                         const QString& listaPrecios) {
  PeticionReporte peticion;
  peticion.TituloR = titulo;
  peticion.Previsualizar = true;
  // The price listings take the list under the name they declare.
  if (!listaPrecios.isEmpty()) peticion.Parametros.Codigo(QStringLiteral("idListaPrecios"), listaPrecios);
  for (;;) {
    const bool hecho = CorrerReporte(numero, peticion, alcance);
    if (!repetir) return;
    // A run that failed or was cancelled is asked about too, but not one
    // that told the user it cannot be made as the data stand.
    if (!hecho && CorridaRepetible && !CorridaRepetible()) return;
    // Anything but OK ends the loop, closing the box included.
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea generar otro reporte semejante?"),
                                 vb::OKCancel | vb::Question, Producto()) != vb::OK)
      return;
  }
}

// Three outcomes: nullopt stops the command, a code limits the report to that list, and an empty
// text runs it without the parameter. With soloReales the picker is filled by a query that leaves
// virtual lists out; otherwise it gets the table's name.
std::optional<QString> ComandosMenuReportes::PedirListaPrecios(bool soloReales) {
  IAplicacion* app = reportes_.Aplicacion();
  const clsSQLSyntaxEngine* sintaxis = app ? app->clsSQLSyntaxEngine() : nullptr;
  if (!app || !sintaxis) return std::nullopt;
  // The dialect's false literal is the only thing put into the text.
  const QString llenado = soloReales ? QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = ") +
                                           sintaxis->sFalse()
                                     : QStringLiteral("ListaDePrecios");
  QString codigo;
  if (!app->Ficha_FormPedirElemento(codigo, QStringLiteral("idLista"), llenado,
                                    CadenasReportes::texto(kTextoListaPrecios), false, QString(), false, soloReales))
    return std::nullopt;
  // A list that may be left unchosen answers empty: every list.
  if (codigo.trimmed().isEmpty() && soloReales) return std::nullopt;
  // An empty code makes EmitirReporte leave idListaPrecios out of the parameters.
  return codigo.trimmed();
}

// The question is put only when at least one department has CalcularMinimos set. Any failure on
// the way just skips the offer, and the caller goes on to the report.
void ComandosMenuReportes::OfrecerRecalcularMinimos() {
  IAplicacion* app = reportes_.Aplicacion();
  clsDB* db = reportes_.Aplicacion() ? reportes_.Aplicacion()->clsDB() : nullptr;
  if (!app || !db) return;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE CalcularMinimos = ?"),
                        {true}, {.soloAvance = true}))
    return;
  // At the end right after opening means no rows. This is read before Close, and the recordset is
  // closed before the question so that it is not held open while the user decides.
  const bool hay = !rs.Eof();
  rs.Close();
  if (!hay) return;
  // The second button, No, is the default, so pressing Enter does not start the recalculation.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea recalcular los mínimos ahora?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, Producto()) == vb::Yes)
    app->FuncionApp(QStringLiteral("recalcularminimos"), {});
}
