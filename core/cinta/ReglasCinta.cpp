/*
 * Turns the fixed table of tabs, groups and buttons into the ribbon of one session. construir
 * walks the table in order, drops entries whose condition fails, and passes the rest through grupo
 * and boton, which fill in session texts and ask for rights. A failed condition removes a button,
 * while a refused right leaves it there marked unavailable. When the two callbacks of EntornoCinta
 * are empty, the security service and the program's string table answer instead.
 */
#include "cinta/ReglasCinta.h"

#include "texto/TablaCadenas.h"
#include "cinta/TablaCinta.h"
#include "ServiciosSeguridad.h"

namespace {
using C = TablaCinta::Condicion;

bool cumple(C condicion, const EntornoCinta& e) {
  switch (condicion) {
    case C::Siempre: return true;
    case C::SoloVenezuela: return e.venezuela;
    case C::SoloMexicoODesarrollo: return e.mexico || e.entornoDesarrollo;
    case C::SoloDesarrollo: return e.entornoDesarrollo;
    case C::SoloServidorWeb: return e.servidorVWeb;
    case C::SoloConsultorio: return e.area.icono == AreaVentasCinta::kIconoConsultorio;
    case C::SoloVentasTienda: return e.ventas.tienda;
    case C::SoloVentasOficina: return e.ventas.oficina;
    // A clinic gets the area group even when the restaurant window is off, because its own windows
    // are in that same group.
    case C::SoloVentasArea: return e.ventas.restaurant || e.area.icono == AreaVentasCinta::kIconoConsultorio;
  }
  // Reached for a value that matches no case above; the entry is then hidden.
  return false;
}

QString rellenar(const char* texto, const EntornoCinta& e) {
  QString s = QString::fromUtf8(texto);
  if (!s.contains(QLatin1Char('{'))) return s;
  const std::pair<const char*, const QString*> marcas[] = {
      {"{siglas}", &e.siglasImpuesto},
      {"{area.grupo}", &e.area.grupoNombreSingular},
      {"{area.mesas}", &e.area.mesaNombrePlural},
      {"{area.ambiente}", &e.area.ambienteExplicacion},
      {"{area.unidad}", &e.area.unidadExplicacion},
      {"{area.icononombre}", &e.area.iconoNombre},
      {"{area.nombre}", &e.area.nombre},
      {"{area.explicacion}", &e.area.explicacion},
  };
  // The marks are replaced one after another: with "IVA" as siglas, "Retenciones {siglas}" becomes
  // "Retenciones IVA".
  for (const auto& [marca, valor] : marcas) s.replace(QLatin1String(marca), *valor);
  return s;
}

BotonCinta boton(const TablaCinta::Boton& f, const EntornoCinta& e) {
  BotonCinta b;
  // The real command is settled first, because the caption, category, picture and right below are
  // looked up by it. The sales-area entry takes its number from the session, 26120 by default.
  b.comando = f.comando == TablaCinta::kComandoAreaVentas ? e.area.icono : f.comando;
  b.titulo = rellenar(f.titulo, e);
  // An empty caption is the command's menu caption, kept one number on.
  if (b.titulo.isEmpty())
    b.titulo = e.textoRecurso ? e.textoRecurso(b.comando + 1) : ReglasCinta::textoDeTabla(b.comando + 1);
  b.titulo.remove(QLatin1Char('&'));
  b.tooltip = rellenar(f.tooltip, e);
  b.descripcion = rellenar(f.descripcion, e);
  b.categoria = b.comando == TablaCinta::kComandoReportes ? QStringLiteral("REPORTES") : QStringLiteral("VELMORA");
  // An entry without a picture uses its command number; 26232 names 26086 and so shares that
  // button's picture.
  if (b.comando == TablaCinta::kComandoReportes)
    b.imagen = TablaCinta::kImagenReportes;
  else
    b.imagen = f.imagen > 0 ? f.imagen : b.comando;
  b.separadorAntes = f.separadorAntes;
  b.disponible = true;
  if (f.verificarPermiso)
    b.disponible = e.permiso ? e.permiso(b.comando) : ReglasCinta::permisoDeSeguridad(e.usuario, b.comando);
  return b;
}

GrupoCinta grupo(const TablaCinta::Grupo& g, const EntornoCinta& e) {
  GrupoCinta out;
  out.id = g.id;
  out.titulo = rellenar(g.titulo, e);
  for (const auto& f : g.botones)
    if (cumple(f.condicion, e)) out.botones.push_back(boton(f, e));
  return out;
}
}  // namespace

CintaCompleta ReglasCinta::construir(const EntornoCinta& e) {
  CintaCompleta c;
  for (const auto& p : TablaCinta::pestanas()) {
    if (!cumple(p.condicion, e)) continue;
    PestanaCinta pestana;
    pestana.id = p.id;
    pestana.titulo = QString::fromUtf8(p.titulo);
    for (const auto& g : p.grupos) {
      if (!cumple(g.condicion, e)) continue;
      // A group none of whose buttons applies here is not shown empty.
      GrupoCinta gr = grupo(g, e);
      if (!gr.botones.empty()) pestana.grupos.push_back(std::move(gr));
    }
    // Added after the table's own groups, so the reports close the tab.
    if (p.conReportes) pestana.grupos.push_back(grupo(TablaCinta::grupoReportes(), e));
    // The size before the push is this tab's index: 1 for Inventario when the web server tab
    // precedes it, otherwise 0. The title must be compared before the tab is moved into the list.
    if (pestana.titulo == QLatin1String(TablaCinta::pestanaSeleccionada()))
      c.seleccionada = static_cast<int>(c.pestanas.size());
    c.pestanas.push_back(std::move(pestana));
  }

  using T = ElementoBackstage::Tipo;
  c.backstage = {
      {T::Comando, kComandoSeleccionarCompania, QStringLiteral("Seleccionar Compañía"), true},
      {T::Pagina, kPaginaSeguridad, QStringLiteral("Seguridad"), true},
      {T::Pagina, kPaginaBaseDeDatos, QStringLiteral("Datos y Compañías"), true},
      {T::Pagina, kPaginaConexionVCloud, QStringLiteral("Conexión VelmoraCloud"), true},
      {T::Pagina, kPaginaOpciones, QStringLiteral("Opciones del Sistema"), e.opcionesPermitidas},
      {T::Comando, kComandoCerrarSesion, QStringLiteral("Cerrar sesión"), true},
      {T::Comando, kComandoSalir, QStringLiteral("Salir de Velmora"), true},
  };
  c.paginaInicial = kPaginaSeguridad;
  return c;
}

bool ReglasCinta::permisoDeSeguridad(const QString& usuario, qint32 comando) {
  // The ribbon's buttons belong to the main module: no module tag.
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(comando, usuario, QString(), false, false);
}

QString ReglasCinta::textoDeTabla(qint32 numero) {
  return TablaCadenas::zelVuzazir().texto(numero).replace(QLatin1String("%1"), QLatin1String("Velmora"));
}

// The first match in table order wins and conditions are ignored: 20075 gives "Servidores" from
// Servicios, though Ventas calls it "Personal". The reports group is not searched, since it is
// outside pestanas().
QString ReglasCinta::TituloComando(qint32 comando) {
  if (comando <= 0) return {};
  for (const TablaCinta::Pestana& p : TablaCinta::pestanas())
    for (const TablaCinta::Grupo& g : p.grupos)
      for (const TablaCinta::Boton& b : g.botones) {
        if (b.comando != comando) continue;
        QString t = (b.titulo && *b.titulo) ? QString::fromUtf8(b.titulo) : textoDeTabla(comando + 1);
        t.remove(QLatin1Char('&'));
        // A caption filled from the session ({siglas}...) names nothing here.
        if (t.contains(QLatin1Char('{'))) return {};
        return t.trimmed();
      }
  return {};
}
