#include "utilidades/Registry.h"

#include <cmath>
#include <limits>
#include <optional>

#include "errores/ErrorVB.h"
#include "registro/ERegistryClassConstants.h"
#include "registro/ERegistryValueTypes.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "registro/ValorAusente.h"
#include "registro/cRegistry.h"
#include "seguridad/Seguridad.h"
#include "utilidades/FuncionesVuzazir.h"

namespace {

constexpr int kDesbordamiento = 6;

// The number a value of kind 1 is stored as: rounded down, with its sign;
// none when it is no number or does not fit.
std::optional<qint32> numero(const QVariant& valor) {
  bool ok = false;
  const double d = valor.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  const double abajo = std::floor(d);
  if (abajo < std::numeric_limits<qint32>::min() || abajo > std::numeric_limits<qint32>::max()) return std::nullopt;
  return static_cast<qint32>(abajo);
}

// Failures of the store itself are the settings' ("Opciones de ..."); the
// library's own (a number that does not fit) carry the library's name.
void mostrar(const ErrorVB& e) {
  const bool propio = e.fuente() == FuncionesVuzazir::NombreLibreria();
  FuncionesVuzazir::MostrarError(e.numero(), propio ? e.fuente() : Registry::FuenteErrores());
}

}  // namespace

QString Registry::RutaClave(const QString& Seccion) {
  return ZelC_FuncionesRegistro::RutaClave(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"), Seccion);
}

QString Registry::FuenteErrores() { return QStringLiteral("Opciones de ") + Seguridad::NombreProducto(); }

QString Registry::DescripcionCodigo(int Codigo) {
  switch (Codigo) {
    case 0: return QString();
    case 2: return QStringLiteral("No existe Clave.");
    case 5: return QStringLiteral("Acceso denegado al Registro del Sistema.");
    case 14: return QStringLiteral("No hay memoria disponible.");
    case 87: return QStringLiteral("Parámetro Inválido.");
    case 1009: return QStringLiteral("La Base de Datos del Registro del sistema está dañada.");
    case 1010: return QStringLiteral("Nombre de Clave erróneo.");
    case 1011: return QStringLiteral("No se puede abrir Clave.");
    case 1012: return QStringLiteral("No se puede leer Clave.");
    case 1013: return QStringLiteral("No se puede escribir en Clave.");
    default: return QStringLiteral("Error no definido.");
  }
}

void Registry::VerificarErrorRegistro(int Codigo) {
  if (ExitoRegistro(Codigo)) return;
  throw ErrorVB(kErrorRegistro, FuenteErrores(), DescripcionCodigo(Codigo));
}

bool Registry::GuardarValorRegistro(const QString& Seccion, const QString& NombreValor, const QVariant& Valor,
                                    int Tipo) {
  try {
    cRegistry reg;
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(RutaClave(Seccion));
    reg.setValueKey(NombreValor);
    if (Tipo == kTipoNumero) {
      const auto n = numero(Valor);
      if (!n)
        throw ErrorVB(kDesbordamiento, FuncionesVuzazir::NombreLibreria(),
                      QStringLiteral("El valor no cabe en un número del registro."));
      reg.setValueType(REG_DWORD);
      reg.setValue(QVariant::fromValue<qint32>(*n));
    } else {
      reg.setValueType(REG_SZ);
      reg.setValue(Valor.toString());
    }
    return true;
  } catch (const ErrorVB& e) {
    mostrar(e);
    return false;
  }
}

bool Registry::LeerValorRegistro(const QString& Seccion, const QString& NombreValor, QVariant& Valor, int& Tipo,
                                 const QVariant& PorDefecto) {
  const QVariant porDefecto =
      PorDefecto.isValid() ? PorDefecto : (Tipo == kTipoTexto ? QVariant(QString()) : QVariant(0));
  try {
    cRegistry reg;
    reg.setClassKey(HKEY_CURRENT_USER);
    reg.setSectionKey(RutaClave(Seccion));
    reg.setValueKey(NombreValor);
    if (!reg.KeyExists()) {
      Valor = porDefecto;
      return false;
    }
    reg.setDefault(ValorAusente::marcador());
    const QVariant leido = reg.Value();
    if (ValorAusente::es(leido)) {
      Valor = porDefecto;
      return false;
    }
    const auto tipo = reg.ValueType();
    if (tipo == REG_DWORD || tipo == REG_DWORD_BIG_ENDIAN) {
      Tipo = kTipoNumero;
      Valor = leido.toInt();
      return true;
    }
    QString texto = leido.typeId() == QMetaType::QByteArray ? QString::fromUtf8(leido.toByteArray()) : leido.toString();
    if (texto.isEmpty()) {
      Valor = porDefecto;
      return true;
    }
    if (texto.endsWith(QChar(0))) texto.chop(1);
    Tipo = kTipoTexto;
    Valor = texto;
    return true;
  } catch (const ErrorVB& e) {
    Valor = porDefecto;
    mostrar(e);
    return false;
  }
}
