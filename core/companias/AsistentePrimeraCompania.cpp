/*
 * Checks and completes what the user enters for the first company, then stores the password of
 * user DEF and the chosen sales windows. Revisar rewrites the entries in place and returns the
 * first problem with the control it belongs to, or a default Aviso when everything is accepted. It
 * relies on the normalising and percentage helpers above it. GuardarClaveDEF and
 * AplicarPermisosVentas do the writing and check none of the entries again, so Revisar has to come
 * first.
 */
#include "companias/AsistentePrimeraCompania.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "ServiciosIdentidadFiscal.h"
#include "campos/ReglasCampos.h"
#include "companias/IdentificacionFiscalCompania.h"
#include "clsDB.h"
#include "cinta/VentanasVentaCinta.h"
#include "companias/ImpuestosPais.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/CredencialesUsuario.h"
#include "ServiciosSeguridad.h"

namespace {
const QString kDEF = QStringLiteral("DEF");

AsistentePrimeraCompania::Aviso aviso(AsistentePrimeraCompania::Control c, const QString& texto, bool balon) {
  return {c, texto, balon};
}
}  // namespace

QString AsistentePrimeraCompania::NormalizarNombre(const QString& nombre) { return nombre.toUpper().trimmed(); }

QString AsistentePrimeraCompania::NormalizarCodigo(const QString& codigo) {
  // The field rule edits its argument, so it works on a copy.
  QString c = codigo;
  ReglasCampos::AcomodarCodigo_STD_String(c, kLongitudCodigo);
  return c;
}

QString AsistentePrimeraCompania::CodigoDesdeNombre(const QString& nombre) {
  const QString n = NormalizarNombre(nombre);
  if (n.isEmpty()) return {};
  QString codigo;
  // Takes three characters of each word before full stops and commas are removed, so punctuation
  // uses up places: "Casa del Sol, C.A." gives CAS, DEL, SOL and "C.A", which end as CASDELSOLCA
  // before the length rule. Double spaces produce empty words that add nothing.
  for (const QString& palabra : n.split(u' ')) codigo += palabra.left(3);
  codigo.remove(u'.');
  codigo.remove(u',');
  return NormalizarCodigo(codigo);
}

bool AsistentePrimeraCompania::PideTasa(const QString& codigoPais, int clase) {
  // The range is tested first because clase is used as an index just below.
  if (codigoPais.trimmed().isEmpty() || clase < 0 || clase >= ImpuestosPais::kClases) return false;
  return ImpuestosPais::Clases(codigoPais)[static_cast<size_t>(clase)].propuesta.has_value();
}

std::optional<TasaImpuesto> AsistentePrimeraCompania::LeerPorcentaje(const QString& texto, bool admiteCero) {
  QString t = texto.trimmed();
  // The percent sign may stand anywhere and a comma counts as the decimal point: "16,5 %" is read
  // as 16.5. The fixed C locale keeps the result independent of the computer's regional settings.
  t.remove(u'%');
  t = t.trimmed().replace(u',', u'.');
  if (t.isEmpty()) return std::nullopt;
  const std::optional<TasaImpuesto> tasa = TasaImpuesto::leerPorcentaje(t, QLocale::c());
  // A tenth of a percent is the finest rate the tax card keeps.
  constexpr qint64 kDecima = TasaImpuesto::kEscala / 1000;
  // kEscala stands for 100 %, so the value must stay below it and be a whole number of tenths:
  // 16.5 passes, 16.55 and 100 do not. Zero passes only when the class admits it.
  if (!tasa || tasa->cienMillonesimas() < 0 || (tasa->esCero() && !admiteCero) ||
      tasa->cienMillonesimas() >= TasaImpuesto::kEscala ||
      tasa->cienMillonesimas() % kDecima != 0)
    return std::nullopt;
  return tasa;
}

AsistentePrimeraCompania::Aviso AsistentePrimeraCompania::Revisar(Entradas& e) {
  // Cleared first so that a failed or password-only check leaves no rate from an earlier call.
  e.tasaGeneral.reset();
  e.tasaReducida.reset();
  e.tasaAdicional.reset();
  if (!e.soloClave) {
    if (e.codigoPais.isEmpty()) return aviso(Control::Pais, QStringLiteral("Favor elija un país para continuar"), false);
    if (!e.ventas[0] && !e.ventas[1] && !e.ventas[2])
      return aviso(Control::Ventas,
                   QStringLiteral("Favor seleccione al menos una de las ventanas de ventas que desea habilitar"
                                  "\r\n\r\n"
                                  "Si no está seguro en este momento, elija \"Ventas por Oficina\", Luego podrá "
                                  "cambiar su preferencia ajustando manualmente los permisos correspondientes"),
                   false);
    // A name that changes proposes the code again, as typing it does.
    const QString nombre = NormalizarNombre(e.nombre);
    // Replaces even a code typed by hand: "acme" with code XYZ becomes ACME with ACM. On the next
    // call the name is already normalised, so a code typed since then is kept.
    if (nombre != e.nombre) {
      e.nombre = nombre;
      e.codigo = CodigoDesdeNombre(nombre);
    }
    if (e.nombre.isEmpty()) return aviso(Control::Nombre, QStringLiteral("Debe introducir un valor en esta casilla"), true);
    e.codigo = NormalizarCodigo(e.codigo);
    if (e.codigo.isEmpty()) return aviso(Control::Codigo, QStringLiteral("Debe introducir un código en esta casilla"), true);
    // This form is what remains when no identity rules can be created for the country.
    e.rif = e.rif.trimmed().toUpper();
    if (e.rif.isEmpty())
      return aviso(Control::RIF, QStringLiteral("Debe introducir la identificación fiscal de la empresa"), true);
    // Checked and written as the company card and a customer's box do it.
    if (const auto identidad = Servicio<ServiciosIdentidadFiscal>()->Crear(e.codigoPais.trimmed().toLower())) {
      const std::optional<QString> rif = IdentificacionFiscalCompania::Normalizar(*identidad, e.codigoPais, e.rif);
      if (!rif)
        return aviso(Control::RIF,
                     IdentificacionFiscalCompania::TextoNoReconocido(identidad->EtiquetaIdentificacionFiscal()), true);
      e.rif = *rif;
    }
    // Classes, boxes, texts and rates are matched by index, so the order of the three arrays below
    // must follow that of the tax classes.
    const auto clases = ImpuestosPais::Clases(e.codigoPais);
    const std::array<Control, 3> cajas{Control::IvaGeneral, Control::IvaReducido, Control::IvaAdicional};
    const std::array<const QString*, 3> textos{&e.ivaGeneral, &e.ivaReducido, &e.ivaAdicional};
    const std::array<std::optional<TasaImpuesto>*, 3> tasas{&e.tasaGeneral, &e.tasaReducida, &e.tasaAdicional};
    for (size_t i = 0; i < clases.size(); ++i) {
      // A class without a proposed rate is not asked for, and its rate stays empty.
      if (!clases[i].propuesta) continue;
      *tasas[i] = LeerPorcentaje(*textos[i], clases[i].admiteCero);
      if (!*tasas[i])
        return aviso(cajas[i],
                     clases[i].admiteCero
                         ? QStringLiteral("Introduzca un porcentaje desde 0 y menor que 100, con un decimal como máximo")
                         : QStringLiteral("Introduzca un porcentaje mayor que 0 y menor que 100, con un decimal como "
                                          "máximo"),
                     true);
      // Compares with the earlier classes only, passing over empty ones. With 16, 8 and 16 the
      // third box gets the message, because it repeats the first.
      for (size_t j = 0; j < i; ++j)
        if (*tasas[j] && **tasas[j] == **tasas[i])
          return aviso(cajas[i], QStringLiteral("Los valores de las alicuotas deben ser diferentes entre sí"), true);
    }
  }
  // Passwords do not depend on letter case.
  e.clave = e.clave.toLower();
  e.claveRepetida = e.claveRepetida.toLower();
  // Compared before the empty test, so two blank boxes match here and get the more useful message
  // below.
  if (e.clave != e.claveRepetida)
    return aviso(Control::Clave, QStringLiteral("Las contraseñas en estas casillas no coinciden"), true);
  // Trimmed just for this test: a password of spaces alone is refused, but spaces around a real
  // one are kept.
  if (e.clave.trimmed().isEmpty())
    return aviso(Control::Clave, QStringLiteral("Debe introducir una contraseña para el usuario DEF"), true);
  if (!CredencialesUsuario::LongitudClaveValida(e.clave))
    return aviso(Control::Clave,
                 QStringLiteral("La contraseña puede tener hasta %1 caracteres")
                     .arg(CredencialesUsuario::kLongitudMaximaClave),
                 true);
  return {};
}

bool AsistentePrimeraCompania::GuardarClaveDEF(const QString& clave) {
  // This shared pointer keeps the service alive for as long as the reference below is used.
  const std::shared_ptr<ServiciosSeguridad> seguridadVivo = Servicio<ServiciosSeguridad>();
  ServiciosSeguridad& seguridad = *seguridadVivo;
  // Stored for user DEF whatever the letter case of its row, and read back:
  // a password that was not written is never reported as set.
  if (seguridad.EstablecerClaveUsuario(kDEF, clave) && seguridad.ComprobarClaveUsuario(kDEF, clave)) return true;
  // The text says that the company's data were not saved, so the caller must set the password
  // before saving them and stop on false.
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo establecer la contraseña del usuario DEF. Los datos de la "
                                          "empresa no se han guardado."),
                           vb::Exclamation, QCoreApplication::applicationName());
  return false;
}

// The positions mean shop, restaurant and office, in the same order as kPermisosVentas. A failed
// statement rolls back the deletions and the method returns without a message.
void AsistentePrimeraCompania::AplicarPermisosVentas(clsDB& db, const std::array<bool, 3>& ventas) {
  // The choice is kept for the ribbon, which offers only the ticked windows
  // whoever logs in (an administrator holds every right).
  VentanasVentaCinta elegidas;
  elegidas.tienda = ventas[0];
  elegidas.restaurant = ventas[1];
  elegidas.oficina = ventas[2];
  // Written before the transaction below begins. With no window ticked, the stored choice is left
  // as it was.
  if (ventas[0] || ventas[1] || ventas[2]) VentanasVentaCinta::Guardar(db, elegidas);
  QStringList sentencias;
  // Removes the right of each unticked window for all users, as the statement filters by
  // permission alone: true, false, true yields one deletion, for kPermisosVentas[1].
  for (size_t i = 0; i < ventas.size(); ++i)
    if (!ventas[i]) sentencias << QStringLiteral("DELETE FROM Permisos WHERE Permiso = %1").arg(kPermisosVentas[i]);
  // With all three ticked there is nothing to remove and no transaction is opened.
  if (sentencias.isEmpty() || !db.vBeginTrans()) return;
  for (const QString& s : sentencias) {
    if (!db.EjecutarSQL(s)) {
      db.vRollBackTrans();
      return;
    }
  }
  db.vCommitTrans();
}

QString AsistentePrimeraCompania::TituloVenta(const QString& codigoPais, int ventana) {
  switch (ventana) {
    case 0:
      return QStringLiteral(
          "Punto de Venta Tienda: Solo ventas de contado y emisión de facturas. Indicada para tiendas de mercancía "
          "seca. Incluye botonera de pantalla táctil configurable.");
    case 1:
      return QStringLiteral(
          "Punto de Venta Restaurant: Manejo de meseros, mesas, cuentas, barras y comandas. Pantalla táctil "
          "configurable que muestra el menú.");
    case 2:
      // A country not chosen yet gets the same wording as one with Venezuelan terms.
      if (codigoPais.trimmed().isEmpty() || ImpuestosPais::PalabrasVenezolanas(codigoPais))
        return QStringLiteral(
            "Ventas por Oficina: La más completa, para oficinas, pequeños mayoristas y agentes Movilnet. Venta de "
            "contado / crédito, presupuestos, notas de entrega.");
      return QStringLiteral(
          "Ventas por Oficina: La más completa, para oficinas y pequeños mayoristas. Venta de contado / crédito, "
          "presupuestos, notas de entrega.");
    // An index outside 0 to 2 gives an empty text.
    default: return {};
  }
}
