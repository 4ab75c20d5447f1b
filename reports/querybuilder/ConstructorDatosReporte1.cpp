#include "ConstructorDatosReporte1.h"

#include <QDebug>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "LlamadaReporte1.h"
#include "PreludioReporte1.h"
#include "RamaReporte1.h"
#include "RamasReporte1.h"
#include "SubreporteReporte1.h"
#include "TablaPruebasReporte1.h"
#include "clsSQLSyntaxEngine.h"
#include "componente/ReporteGrafico.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kModuloReportes = QStringLiteral("REPORTES");
// The titles of the reports are the strings 46000 and the number.
constexpr int kTitulos = 46000;

QString Titulo(int numero) {
  const QString t = CadenasReportes::texto(kTitulos + numero);
  return t.isEmpty() ? RegistroConstructoresReporte::ClaveNumerada(numero) : t;
}

// A key of builder I's tests whose branch is not installed.
QString SinRama(const QString& clave) {
  return QStringLiteral("El reporte ") + clave + QStringLiteral(" (") +
         Titulo(EleccionDisenoReporte::NumeroDeClave(clave)) +
         QStringLiteral(") aún no tiene su preparación de datos en esta instalación.");
}

}  // namespace

ConstructorDatosReporte1::ConstructorDatosReporte1(std::shared_ptr<RamasReporte1> ramas,
                                                   RegistroConstructoresReporte* registro)
    : ramas_(std::move(ramas)), registro_(registro) {}

ConstructorDatosReporte1::~ConstructorDatosReporte1() = default;

RamasReporte1& ConstructorDatosReporte1::Ramas() const { return ramas_ ? *ramas_ : RamasReporte1::Global(); }

RegistroConstructoresReporte& ConstructorDatosReporte1::Registro() const {
  return registro_ ? *registro_ : RegistroConstructoresReporte::Global();
}

bool ConstructorDatosReporte1::Prepara(const QString& modulo, const QString& clave) const {
  if (modulo != kModuloReportes) return ModuloMalEscrito(modulo);
  return TablaPruebasReporte1::PruebaDeClave(clave) != 0 ||
         Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::I, modulo, clave) != nullptr;
}

DeclaracionParametros ConstructorDatosReporte1::Declaracion(const QString& modulo, const QString& clave) const {
  if (modulo == kModuloReportes) {
    if (const int prueba = TablaPruebasReporte1::PruebaDeClave(clave)) {
      if (const std::shared_ptr<RamaReporte1> rama = Ramas().Rama(prueba)) return rama->Declaracion(clave);
    } else if (const auto siguiente =
                   Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::I, modulo, clave)) {
      return siguiente->Declaracion(modulo, clave);
    }
  }
  // What the report's callers send: a branch not installed yet, or the
  // wrong module, is refused by the call itself with its own words.
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool ConstructorDatosReporte1::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  return PrepararDatosReporte1(reportes, contexto, 0);
}

PreludioReporte1 ConstructorDatosReporte1::Preludio(clsZelReportes& reportes, const QString& clave) {
  PreludioReporte1 p;
  p.Clave = clave;
  if (IAplicacion* app = reportes.Aplicacion()) {
    // The user's name is read with the rest and not kept.
    QString usuario;
    app->DatosUsuario(usuario, p.GrupoUsuario, p.VendedorAsignado);
    p.CodigoCompania = app->Compania_Codigo();
  }
  if (const clsSQLSyntaxEngine* sintaxis = reportes.Sintaxis()) p.LiteralCompania = sintaxis->Strg(p.CodigoCompania);
  return p;
}

bool ConstructorDatosReporte1::PrepararDatosReporte1(clsZelReportes& reportes, ContextoCorridaReporte& contexto,
                                                     int profundidad) {
  // What the branches read, taken before anything else.
  bool resultado = false;
  const PreludioReporte1 preludio = Preludio(reportes, contexto.ClaveReporte);
  if (contexto.Modulo != kModuloReportes) {
    // Only "REPORTES", exactly so.
    if (reportes.ModoExpreso())
      qWarning().noquote() << "reportes (expreso): Cadena Conexion Modulo" << contexto.Modulo;
    else
      ServicioMensajes::MsgBox(QStringLiteral("Cadena Conexión Módulo"), vb::OKOnly, QString());
  } else if (profundidad > kProfundidadMaxima) {
    qWarning().noquote() << "reportes: subreportes anidados demasiado hondo en" << contexto.ClaveReporte;
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" anida demasiados subreportes.");
  } else {
    // The branch of the key, and the common end of a branch.
    resultado = Despachar(reportes, contexto, preludio, profundidad) && Enlazar(reportes, contexto);
  }
  // One trace line for every call, as it ends.
  Rastrear(reportes, contexto);
  return resultado;
}

bool ConstructorDatosReporte1::Despachar(clsZelReportes& reportes, ContextoCorridaReporte& contexto,
                                         const PreludioReporte1& preludio, int profundidad) {
  const int prueba = TablaPruebasReporte1::PruebaDeClave(contexto.ClaveReporte);
  // None of the tests: the later builders.
  if (prueba == 0) return EtapaSiguiente(reportes, contexto);

  // The branch is held for the whole call, even if it is taken out meanwhile.
  const std::shared_ptr<RamaReporte1> rama = Ramas().Rama(prueba);
  if (!rama) {
    qWarning().noquote() << "reportes: la rama de la prueba" << prueba << "del constructor I no está instalada para"
                         << contexto.ClaveReporte;
    contexto.Motivo = SinRama(contexto.ClaveReporte);
    return false;
  }
  if (!AdmiteValores(rama->Declaracion(contexto.ClaveReporte), contexto)) return false;
  LlamadaReporte1 llamada(*this, reportes, contexto, preludio, profundidad);
  return rama->Preparar(llamada);
}

bool ConstructorDatosReporte1::Disponible(const QString& modulo, const QString& clave, QString& motivo) const {
  motivo.clear();
  const int prueba = TablaPruebasReporte1::PruebaDeClave(clave);
  if (prueba != 0) {
    if (Ramas().Rama(prueba)) return true;
    motivo = SinRama(clave);
    return false;
  }
  if (Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::I, modulo, clave)) return true;
  motivo = NoDisponible(clave);
  return false;
}

bool ConstructorDatosReporte1::EtapaSiguiente(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  return PrepararPor(
      Registro().BuscarDespuesDe(RegistroConstructoresReporte::Etapa::I, contexto.Modulo, contexto.ClaveReporte),
      reportes, contexto);
}

bool ConstructorDatosReporte1::ModuloMalEscrito(const QString& modulo) {
  return modulo != kModuloReportes && modulo.trimmed().compare(kModuloReportes, Qt::CaseInsensitive) == 0;
}

bool ConstructorDatosReporte1::AdmiteValores(const DeclaracionParametros& declaracion,
                                             ContextoCorridaReporte& contexto) {
  QString motivo;
  if (declaracion.Admite(contexto.Parametros, motivo)) return true;
  contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                    QStringLiteral(" no acepta los valores que se le dieron (") + motivo + QStringLiteral(").");
  return false;
}

QString ConstructorDatosReporte1::NoDisponible(const QString& clave) {
  const int numero = EleccionDisenoReporte::NumeroDeClave(clave);
  const QString titulo = numero >= 0 ? CadenasReportes::texto(kTitulos + numero) : QString();
  return QStringLiteral("El reporte ") + clave +
         (titulo.isEmpty() ? QString() : QStringLiteral(" (") + titulo + QLatin1Char(')')) +
         QStringLiteral(" no está disponible en esta instalación.");
}

bool ConstructorDatosReporte1::PrepararPor(const std::shared_ptr<ConstructorDatosReporte>& constructor,
                                           clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (!constructor) {
    // No builder knows the key: nothing bound.
    contexto.Motivo = NoDisponible(contexto.ClaveReporte);
    return false;
  }
  if (!AdmiteValores(constructor->Declaracion(contexto.Modulo, contexto.ClaveReporte), contexto)) return false;
  return constructor->Preparar(reportes, contexto);
}

bool ConstructorDatosReporte1::Enlazar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  // Text mode binds nothing: the caller prints from the query itself. A
  // design without data of its own (the daily summary) is marked bound by
  // its branch; an empty query is the run's to refuse.
  if (contexto.Modo != 1 || !contexto.Diseno || contexto.DatosEnlazados || contexto.SQL.isEmpty()) return true;
  // A query that does not open has been reported by the database object.
  if (!reportes.EnlazarOrigenDatos(*contexto.Diseno, contexto.SQL, contexto.Valores, 1, contexto.AjusteDatos)) return false;
  contexto.DatosEnlazados = true;
  return true;
}

void ConstructorDatosReporte1::Rastrear(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  contexto.RastreoAgregado = true;
  if (!reportes.Rastreo()) return;
  // The query as composed, with "?" for each value: values never reach
  // the trace.
  reportes.AgregarRastreo(QStringLiteral("CadenaConexion ") + contexto.ClaveReporte + QStringLiteral("\r\n") +
                          contexto.SQL);
  for (const QString& linea : std::as_const(contexto.Rastreo)) reportes.AgregarRastreo(linea);
  contexto.Rastreo.clear();
}

bool ConstructorDatosReporte1::PrepararSubreporte(clsZelReportes& reportes, ContextoCorridaReporte& anfitrion,
                                                  SubreporteReporte1& s, ReporteGrafico* diseno, int profundidad,
                                                  QString& motivo) {
  ContextoCorridaReporte sub;
  sub.Modulo = kModuloReportes;
  sub.ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(s.Numero);
  // Subreports are graphic whatever their host's mode; only those the
  // later builders prepare for the host directly take the host's.
  sub.Modo = s.PorEtapaSiguiente ? anfitrion.Modo : 1;
  sub.Parametros = s.Parametros;
  sub.Expreso = anfitrion.Expreso;
  sub.Alcance = anfitrion.Alcance;
  sub.Diseno = diseno;

  bool hecho = false;
  if (s.PorEtapaSiguiente) {
    hecho = EtapaSiguiente(reportes, sub) && Enlazar(reportes, sub);
    if (reportes.Rastreo())
      for (const QString& linea : std::as_const(sub.Rastreo)) reportes.AgregarRastreo(linea);
  } else {
    hecho = PrepararDatosReporte1(reportes, sub, profundidad);
  }
  s.SQL = sub.SQL;
  s.Valores = sub.Valores;
  s.DescripcionFiltro = sub.DescripcionFiltro;
  anfitrion.InstanciasTemporales += sub.InstanciasTemporales;
  motivo = sub.Motivo;
  return hecho;
}

void ConstructorDatosReporte1::Instalar() {
  static std::shared_ptr<ConstructorDatosReporte1> instalado;
  if (instalado) return;
  instalado = std::make_shared<ConstructorDatosReporte1>();
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, instalado);
}
