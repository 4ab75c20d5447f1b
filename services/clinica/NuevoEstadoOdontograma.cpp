/*
 * Checks the name and colour of a new dental chart state and inserts it into tlvOdontogramaEstado.
 * Agregar runs Validar first, looks the name up through existe, and then writes the state and, if
 * asked, its colour in one transaction. Names are put in proper case before they are measured,
 * searched or stored, so the steps agree on one spelling. The database's message for a failed
 * transaction stays in error_ until the next call to Agregar.
 */
#include "clinica/NuevoEstadoOdontograma.h"

#include <QRegularExpression>
#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const QString kSelect = QStringLiteral("SELECT idEstado FROM tlvOdontogramaEstado WHERE idEstado = ?");
const QString kInsert = QStringLiteral("INSERT INTO tlvOdontogramaEstado ( idEstado, Color ) VALUES ( ?, ? )");

}  // namespace

// Everything is lowered first, then the first character after each blank is raised: " EN
// tratamiento " gives "En  Tratamiento". Only blanks start a word, so "pre-molar" gives
// "Pre-molar", and a leading digit uses up the start, so "2DA" gives "2da".
QString NuevoEstadoOdontograma::NombreEstado(const QString& texto) {
  QString r = texto.trimmed().toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

// The comparison is with the bare six digits. "#FF0000" is not caught here, but ColorValido
// refuses it for its "#".
bool NuevoEstadoOdontograma::ColorVedado(const QString& color) {
  const QString c = color.trimmed().toLower();
  return c == QLatin1String("ff0000") || c == QLatin1String("0000ff") || c == QLatin1String("ffffff");
}

bool NuevoEstadoOdontograma::ColorValido(const QString& color) {
  static const QRegularExpression seis(QStringLiteral("^[0-9A-Fa-f]{6}$"));
  // Trimming also removes a final line break, which "$" alone would let through.
  return seis.match(color.trimmed()).hasMatch();
}

NuevoEstadoOdontograma::Resultado NuevoEstadoOdontograma::Validar(const QString& nombre, const QString& color) {
  // Red, blue and white are valid hexadecimal colours and would pass ColorValido, so this test is
  // the one that refuses them, with its own message.
  if (ColorVedado(color)) return Resultado::ColorVedado;
  if (!ColorValido(color)) return Resultado::SinColor;
  const QString n = NombreEstado(nombre);
  if (n.isEmpty()) return Resultado::NombreVacio;
  // The length is that of the trimmed name: 50 characters pass and 51 do not.
  if (n.size() > kLargoNombre) return Resultado::NombreLargo;
  // Here Agregado only means that the checks passed; nothing has been written yet.
  return Resultado::Agregado;
}

QString NuevoEstadoOdontograma::Mensaje(Resultado r, const QString& nombre) {
  switch (r) {
    case Resultado::Agregado:
      return {};
    case Resultado::ColorVedado:
      return QStringLiteral("Favor elija un color personalizado diferente del rojo, azul o blanco");
    case Resultado::SinColor:
      return QStringLiteral("Favor elija un color para el nuevo estado: un estado sin color no se puede marcar en "
                            "el odontograma");
    case Resultado::NombreVacio:
      return QStringLiteral("Favor tipee un nuevo estado en esta casilla");
    case Resultado::NombreLargo:
      return QStringLiteral("El nombre del estado admite a lo sumo %1 caracteres").arg(kLargoNombre);
    case Resultado::Duplicado:
      return QStringLiteral("El estado \"") + NombreEstado(nombre) +
             QStringLiteral("\" ya existe; favor tipee un nombre diferente");
    case Resultado::ErrorBase:
      return QStringLiteral("No se pudo agregar el nuevo estado");
  }
  return {};
}

// `exito` tells a failed query from a name that is not there, since both return false.
bool NuevoEstadoOdontograma::existe(const QString& nombre, bool& exito) {
  clsRecordset rs;
  exito = db_.AbrirRsParam(rs, kSelect, {nombre}, {.avisarError = false});
  if (!exito) return false;
  return !rs.Eof();
}

// None of these is a colour that ColorVedado refuses. The keys are in upper case, like the key
// Agregar looks up in Colores, and the names can serve as its `nombreColor`.
QList<QPair<QString, QString>> NuevoEstadoOdontograma::ColoresPropuestos() {
  return {{QStringLiteral("FFFF00"), QStringLiteral("Amarillo")}, {QStringLiteral("008000"), QStringLiteral("Verde")},
          {QStringLiteral("FF8000"), QStringLiteral("Naranja")},  {QStringLiteral("800080"), QStringLiteral("Morado")},
          {QStringLiteral("000000"), QStringLiteral("Negro")},    {QStringLiteral("808080"), QStringLiteral("Gris")},
          {QStringLiteral("804000"), QStringLiteral("Marrón")},   {QStringLiteral("FF80C0"), QStringLiteral("Rosado")}};
}

NuevoEstadoOdontograma::Resultado NuevoEstadoOdontograma::Agregar(const QString& nombre, const QString& color,
                                                                  const QString& nombreColor) {
  error_.clear();
  const Resultado v = Validar(nombre, color);
  if (v != Resultado::Agregado) return v;
  const QString n = NombreEstado(nombre);
  bool exito = false;
  // A failed lookup does not stop the work: the insert is still tried and its outcome decides.
  if (existe(n, exito)) return Resultado::Duplicado;
  const QString clave = color.trimmed().toUpper();
  // Returning false at any step makes the transaction fail, so a colour is not left in Colores
  // without its state.
  const auto insertar = [&] {
    if (!nombreColor.trimmed().isEmpty()) {
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idColor FROM Colores WHERE idColor = ?"), {clave},
                            {.avisarError = false}))
        return false;
      if (rs.Eof()) {
        // Validar has already ensured six hexadecimal digits, so the conversion needs no check and
        // the value fits an int. FF8000 gives R 255, G 128, B 0 and Web 16744448.
        const uint rgb = clave.toUInt(nullptr, 16);
        if (!db_.EjecutarSQLParam(
                QStringLiteral("INSERT INTO Colores ( idColor, Descripcion, R, G, B, Web ) VALUES ( ?, ?, ?, ?, ?, ? )"),
                nullptr,
                {clave, nombreColor.trimmed(), int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF),
                 int(rgb)},
                {.avisarError = false}))
          return false;
      }
    }
    return db_.EjecutarSQLParam(kInsert, nullptr, {n, color.trimmed()}, {.avisarError = false});
  };
  if (db_.EjecutarTransaccion(insertar) != clsDB::FinTransaccion::Confirmada) {
    // The message is taken before the second lookup, which could replace the connection's last
    // error.
    error_ = db_.UltimoError().text();
    // Another station may have added it meanwhile.
    bool otra = false;
    if (existe(n, otra)) return Resultado::Duplicado;
    return Resultado::ErrorBase;
  }
  return Resultado::Agregado;
}
