#include "emulaciones/clsJqdDefinicionImpresora.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "CadenasImpTexto.h"
#include "emulaciones/ArchivoEmulaciones.h"
#include "entorno/EntornoVelmora.h"
#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "utilidades/FuncionesVuzazir.h"

#include <initializer_list>

namespace {

// One entry of a built-in emulation; functions not listed stay empty and
// no pair.
struct Incorporada {
  int funcion;
  bool swiche;
  const char* activar;
  const char* desactivar;
};

void llenar(DefinicionEmulacion& e, const QString& nombre, std::initializer_list<Incorporada> entradas) {
  e.Nombre = nombre;
  for (const auto& i : entradas) {
    auto& f = e.Funciones[static_cast<size_t>(i.funcion)];
    f.Swiche = i.swiche;
    f.Activar = clsJqdDefinicionImpresora::EncodeSecuencia(QString::fromLatin1(i.activar));
    f.Desactivar = clsJqdDefinicionImpresora::EncodeSecuencia(QString::fromLatin1(i.desactivar));
  }
}

QString fuente() { return FuncionesVuzazir::NombreLibreria() + QStringLiteral(".clsJqdDefinicionImpresora"); }

clsJqdDefinicionImpresora::AbridorEditor& abridorEditor() {
  static clsJqdDefinicionImpresora::AbridorEditor abridor;
  return abridor;
}

bool esHex(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

int valorHex(QChar c) {
  return c <= QLatin1Char('9') ? c.unicode() - '0' : c.unicode() - 'A' + 10;
}

}  // namespace

namespace {
TablaEmulaciones construirIncorporada() {
  constexpr int kEmulaciones = clsJqdDefinicionImpresora::kEmulaciones;
  TablaEmulaciones t;
  auto& e = t.Emulaciones;
  llenar(e[0], QStringLiteral("Epson ESC/P"),
         {{fiInicializar, false, "1B 40", ""},
          {fiNegrilla, true, "1B 45", "1B 46"},
          {fiSubrayado, true, "1B 2D 01", "1B 2D 00"},
          {fiItalicas, true, "1B 34", "1B 35"},
          {fiComprimido, true, "0F", "12"},
          {fiExpandido, true, "1B 0E", "1B 14"},
          {fiSaltoPagina, false, "0C", ""},
          {fiAlturaPagina, false, "1B 43", ""},
          {fiLetra10CPI, false, "1B 21 00", ""},
          {fiLetra12CPI, false, "1B 21 01", ""},
          {fiNuevaLinea, false, "0A", ""},
          {fiAperturaGaveta, false, "1B 70 00 64 64", ""},
          {fiCodigoBarrasCODE39, true, "", ""},
          {fiAlinearIzquierda, false, "1B 61 00", ""},
          {fiCentrarLinea, false, "1B 61 01", ""},
          {fiAlinearDerecha, false, "1B 61 02", ""},
          {fiDobleAltura, true, "", ""},
          {fiCodigoBarrasCODE128, true, "", ""}});
  llenar(e[1], QStringLiteral("Impresoras Etiquetadoras EPL"),
         {{fiNegrilla, true, "", ""},
          {fiSubrayado, true, "", ""},
          {fiItalicas, true, "", ""},
          {fiComprimido, true, "", ""},
          {fiExpandido, true, "", ""},
          {fiSaltoPagina, false, "0C", ""},
          {fiNuevaLinea, false, "0A", ""}});
  llenar(e[2], QStringLiteral("Epson ESC/POS"),
         {{fiInicializar, false, "1B 40", ""},
          {fiNegrilla, true, "1B 45 01", "1B 45 00"},
          {fiSubrayado, true, "1B 2D 01", "1B 2D 00"},
          {fiExpandido, true, "1B 21 20", "1B 21 00"},
          {fiNuevaLinea, false, "0A", ""},
          {fiAperturaGaveta, false, "1B 70 00 3C 78", ""},
          // Bar height 81 dots, then Code 39 in its NUL-terminated form.
          {fiCodigoBarrasCODE39, true, "1D 68 51 1D 6B 04", "00"},
          {fiAlinearIzquierda, false, "1B 61 00", ""},
          {fiCentrarLinea, false, "1B 61 01", ""},
          {fiAlinearDerecha, false, "1B 61 02", ""},
          {fiDobleAltura, true, "1B 21 10", "1B 21 00"},
          {fiLetraInvertida, true, "1D 42 01", "1D 42 00"},
          {fiCortarPapel, false, "1D 56 01", ""},
          {fiCodigoBarrasCODE128, true, "", ""}});
  llenar(e[3], QStringLiteral("Star Micronics (Matriz de Punto)"),
         {{fiInicializar, false, "1B 40", ""},
          {fiNegrilla, true, "1B 45", "1B 46"},
          {fiSubrayado, true, "1B 2D 01", "1B 2D 00"},
          {fiItalicas, true, "", ""},
          {fiComprimido, true, "", ""},
          {fiExpandido, true, "0E", "14"},
          {fiSaltoPagina, false, "0C", ""},
          {fiAlturaPagina, false, "1B 43", ""},
          // These printers take the pitch commands with the escape twice.
          {fiLetra10CPI, false, "1B 1B 4D", ""},
          {fiLetra12CPI, false, "1B 1B 50", ""},
          {fiNuevaLinea, false, "0A", ""},
          {fiAperturaGaveta, false, "1B 07 14 14 07", ""},
          {fiCodigoBarrasCODE39, true, "", ""},
          {fiAlinearIzquierda, false, "1B 1D 61 00", ""},
          {fiCentrarLinea, false, "1B 1D 61 01", ""},
          {fiAlinearDerecha, false, "1B 1D 61 02", ""},
          {fiDobleAltura, true, "1B 68 01", "1B 68 00"},
          {fiLetraInvertida, true, "1B 34", "1B 35"},
          {fiCortarPapel, false, "1B 64 30", ""},
          {fiCodigoBarrasCODE128, true, "", ""}});
  const QString libre = CadenasImpTexto::texto(102);
  for (int i = 4; i < kEmulaciones; ++i) {
    auto& libreE = e[static_cast<size_t>(i)];
    libreE.Nombre = libre;
    for (int f : {fiNegrilla, fiSubrayado, fiItalicas, fiComprimido, fiExpandido, fiCodigoBarrasCODE39,
                  fiDobleAltura, fiLetraInvertida, fiCodigoBarrasCODE128})
      libreE.Funciones[static_cast<size_t>(f)].Swiche = true;
  }
  return t;
}
}  // namespace

// Built once: every text printer, every cash drawer and every emulation file
// read starts from it, and each one gets its own copy to change.
TablaEmulaciones clsJqdDefinicionImpresora::TablaIncorporada() {
  static const TablaEmulaciones t = construirIncorporada();
  return t;
}

QString clsJqdDefinicionImpresora::RutaPorDefecto() {
  return EntornoVelmora::carpetaDatosComun() + QLatin1Char('/') + QLatin1String(ArchivoEmulaciones::kNombreArchivo);
}

clsJqdDefinicionImpresora::clsJqdDefinicionImpresora() : clsJqdDefinicionImpresora(RutaPorDefecto()) {}

clsJqdDefinicionImpresora::clsJqdDefinicionImpresora(const QString& ruta) : tabla_(TablaIncorporada()), ruta_(ruta) {
  CargarConfiguracionEmulacion(ruta_);
}

void clsJqdDefinicionImpresora::verificarEmulacion(int emulacion) {
  if (emulacion < 1 || emulacion > kEmulaciones)
    throw ErrorVB(kErrorIndice, fuente(), CatalogoErroresVB::descripcion(kErrorIndice));
}

void clsJqdDefinicionImpresora::verificarFuncion(int funcion) {
  if (funcion < 0 || funcion >= kFunciones)
    throw ErrorVB(kErrorIndice, fuente(), CatalogoErroresVB::descripcion(kErrorIndice));
}

const EntradaFuncion& clsJqdDefinicionImpresora::entrada(int emulacion, int funcion) const {
  verificarEmulacion(emulacion);
  verificarFuncion(funcion);
  return tabla_.Emulaciones[static_cast<size_t>(emulacion - 1)].Funciones[static_cast<size_t>(funcion)];
}

EntradaFuncion& clsJqdDefinicionImpresora::entrada(int emulacion, int funcion) {
  verificarEmulacion(emulacion);
  verificarFuncion(funcion);
  return tabla_.Emulaciones[static_cast<size_t>(emulacion - 1)].Funciones[static_cast<size_t>(funcion)];
}

void clsJqdDefinicionImpresora::InicializarFuncionImpresion(int IndiceEmulacion, int Indice, bool Swiche,
                                                            const QByteArray& Activar,
                                                            const QByteArray& Desactivar) {
  auto& e = entrada(IndiceEmulacion, Indice);
  e.Swiche = Swiche;
  e.Activar = Activar;
  e.Desactivar = Desactivar;
}

QByteArray clsJqdDefinicionImpresora::Funcion(int Indice, bool Activar) const {
  const auto& e = entrada(enUso_, Indice);
  if (Activar) return e.Activar;
  // A stored switch-off of a function that is no pair is never given out.
  return e.Swiche ? e.Desactivar : QByteArray();
}

bool clsJqdDefinicionImpresora::Swiche(int Indice) const { return entrada(enUso_, Indice).Swiche; }

void clsJqdDefinicionImpresora::DevolverFuncionImpresion(int IndiceEmulacion, int Indice, bool& Swiche,
                                                         QByteArray& Activar, QByteArray& Desactivar) const {
  const auto& e = entrada(IndiceEmulacion, Indice);
  Swiche = e.Swiche;
  Activar = e.Activar;
  Desactivar = e.Desactivar;
}

bool clsJqdDefinicionImpresora::DevolverSwiche(int vIndiceEmulacion, int vIndiceFuncion) const {
  return entrada(vIndiceEmulacion, vIndiceFuncion).Swiche;
}

QString clsJqdDefinicionImpresora::NombreEmulacion(int Indice) const {
  verificarEmulacion(Indice);
  return tabla_.Emulaciones[static_cast<size_t>(Indice - 1)].Nombre;
}

void clsJqdDefinicionImpresora::SetNombreEmulacion(int Indice, const QString& NuevoNombre) {
  verificarEmulacion(Indice);
  tabla_.Emulaciones[static_cast<size_t>(Indice - 1)].Nombre = NuevoNombre;
}

QString clsJqdDefinicionImpresora::EmulacionPorDefecto() const { return tabla_.Emulaciones[0].Nombre; }

void clsJqdDefinicionImpresora::setEmulacionEnUso(int NuevoValor) {
  enUso_ = (NuevoValor >= 1 && NuevoValor <= kEmulaciones) ? NuevoValor : 1;
}

QList<QPair<QString, int>> clsJqdDefinicionImpresora::ListaEmulaciones() const {
  QList<QPair<QString, int>> lista;
  lista.reserve(kEmulaciones);
  for (int id = 1; id <= kEmulaciones; ++id)
    lista.append({QStringLiteral("%1 ").arg(id, 2, 10, QLatin1Char('0')) + NombreEmulacion(id), id});
  return lista;
}

QList<QPair<QString, int>> clsJqdDefinicionImpresora::ListaEmulacionesGuardadas() {
  return clsJqdDefinicionImpresora().ListaEmulaciones();
}

bool clsJqdDefinicionImpresora::SecuenciaValida(QString& Secuencia) {
  QString s = Secuencia.trimmed().toUpper();
  while (s.contains(QLatin1String("  "))) s.replace(QLatin1String("  "), QLatin1String(" "));
  Secuencia = s;
  if (s.isEmpty()) return true;
  // Exactly pairs of digits with one blank between them: with a blank
  // appended, every third character is a blank and only those are.
  if ((s.size() + 1) % 3 != 0) return false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const bool lugarBlanco = (i + 1) % 3 == 0;
    if (lugarBlanco ? s[i] != QLatin1Char(' ') : !esHex(s[i])) return false;
  }
  return true;
}

bool clsJqdDefinicionImpresora::ValidarSecuencia(QString& Secuencia, bool AvisarError) const {
  Q_UNUSED(AvisarError);
  if (SecuenciaValida(Secuencia)) return true;
  ServicioMensajes::MsgBox(CadenasImpTexto::texto(519), vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

QByteArray clsJqdDefinicionImpresora::EncodeSecuencia(const QString& SecuenciaValida) {
  QString s = SecuenciaValida;
  if (!clsJqdDefinicionImpresora::SecuenciaValida(s)) return QByteArray();
  QByteArray bytes;
  bytes.reserve((s.size() + 1) / 3);
  for (qsizetype i = 0; i + 1 < s.size(); i += 3)
    bytes.append(static_cast<char>(valorHex(s[i]) * 16 + valorHex(s[i + 1])));
  return bytes;
}

QString clsJqdDefinicionImpresora::DecodeSecuencia(const QByteArray& Bytes) {
  return FuncionesVuzazir::TextoAHexadecimal(Bytes, QStringLiteral(" "));
}

void clsJqdDefinicionImpresora::RegistrarEditor(AbridorEditor abridor) { abridorEditor() = std::move(abridor); }

void clsJqdDefinicionImpresora::VentanaEditarEmulacion(int EditarEnEspecial, bool AvisarErrorPermiso,
                                                       bool PuedeEditar) {
  const int emulacion = (EditarEnEspecial >= 1 && EditarEnEspecial <= kEmulaciones) ? EditarEnEspecial : 1;
  if (const auto& abridor = abridorEditor()) abridor(*this, emulacion, AvisarErrorPermiso, PuedeEditar);
}

bool clsJqdDefinicionImpresora::GuardarConfiguracionEmulacion(const QString& Ruta) const {
  const QByteArray documento = ArchivoEmulaciones::Documento(tabla_);
  bool ok = !Ruta.isEmpty();
  if (ok) {
    const QFileInfo info(Ruta);
    ok = EntornoVelmora::asegurarCarpeta(info.absolutePath());
  }
  if (ok) {
    QSaveFile archivo(Ruta);
    ok = archivo.open(QIODevice::WriteOnly) && archivo.write(documento) == documento.size() && archivo.commit();
  }
  if (!ok) {
    ServicioMensajes::MsgBox(CadenasImpTexto::texto(45193) + QStringLiteral("\n\n") + CadenasImpTexto::texto(45194) +
                                 QLatin1Char('\n') + Ruta,
                             vb::Critical, Seguridad::NombreProducto());
  }
  return ok;
}

bool clsJqdDefinicionImpresora::CargarConfiguracionEmulacion(const QString& Ruta) {
  if (Ruta.isEmpty()) return false;
  QFile archivo(Ruta);
  if (!archivo.exists()) {
    // The usual state until the user first saves: told once a run.
    static bool anotado = false;
    if (!anotado) {
      anotado = true;
      EventosZel::Eventos_RegistrarMensaje(
          Seguridad::NombreProducto(), LogInfo,
          QStringLiteral("No hay archivo de emulaciones guardadas en %1; se usan las emulaciones incorporadas.")
              .arg(Ruta),
          FuncionesVuzazir::NombreLibreria());
    }
    return false;
  }
  QString motivo;
  QByteArray documento;
  if (!archivo.open(QIODevice::ReadOnly)) {
    motivo = QStringLiteral("no se puede leer (%1)").arg(archivo.errorString());
  } else if (archivo.size() > ArchivoEmulaciones::kTamanoMaximo) {
    motivo = QStringLiteral("es demasiado grande");
  } else {
    documento = archivo.readAll();
    TablaEmulaciones leida = tabla_;
    if (ArchivoEmulaciones::Leer(documento, leida, motivo)) {
      tabla_ = leida;
      return true;
    }
  }
  EventosZel::Eventos_RegistrarMensaje(
      Seguridad::NombreProducto(), LogWarning,
      QStringLiteral("Archivo de emulaciones %1: %2; se usan las emulaciones incorporadas.").arg(Ruta, motivo),
      FuncionesVuzazir::NombreLibreria());
  return false;
}
