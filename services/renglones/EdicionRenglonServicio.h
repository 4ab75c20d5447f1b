#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "renglones/EntornoEdicionRenglon.h"
#include "renglones/typeLineaServicio.h"
#include "stock/typeDatosDepartamento.h"

class IUbicadorPrecio;
class ISelectorPrecio;
class clsDB;
class clsSQLSyntaxEngine;

// What the service line editor works out without its window: which items
// each kind of line takes, the item search, an item loaded with its price,
// cost and quantity, the price, discount and quantity typed, the totals,
// the item exchange and the window's fields written into the line. Only
// reads the database; every value typed or searched is bound.
class EdicionRenglonServicio {
 public:
  enum class Lectura { Encontrado, NoEncontrado, Error };

  struct FilaItem {
    QString idItem;
    QString Descripcion;
    qint32 ClaseI = 0;
    bool Exento = false;
  };

  // A statement and the values of its "?" in order.
  struct Consulta {
    QString sql;
    QVariantList valores;
  };

  struct Totales {
    Monto Neto;
    Monto Impuesto;
    Monto Importe;
  };

  // Loading an item into the line.
  struct PeticionCarga {
    qint32 Tipo = typeLineaServicio::kServicios;
    QString Codigo;
    // The item comes from a line (loading or editing it), not from the box.
    bool DesdeRenglon = false;
    QString idLista;
    Monto Cant{1};
    bool UsarPrecio = false;
    Monto Precio;
    bool PredeterminarPrecio = false;
    Monto PrecioPredeterminado;
    // The tax the line takes instead of its item's class: the sale line's.
    bool FijarImpuesto = false;
    bool ExentoFijado = false;
    qint32 ClaseIFijada = 0;
    bool PermitirNuevoPrecio = false;
    std::shared_ptr<ISelectorPrecio> Selector;
  };
  enum class Resultado {
    Cargado,
    // The items cannot be read.
    Error,
    // No item of the code that the kind takes.
    NoEncontrado,
    SinPrecio,
    SinCantidad,
    // The item has an installation template: its price and quantity come
    // from the installation dialog, which the window runs now.
    Instalacion
  };
  struct Carga {
    Resultado resultado = Resultado::Error;
    FilaItem fila;
    typeDatosDepartamento departamento;
    QString mascara;
    // A service item without any service settings (a beep).
    bool sinDatosServicio = false;
    QString unidad;
    // The quantity came from the unit's sale mode and may not be typed.
    bool cantidadFijada = false;
    bool modoInstalacion = false;
  };

  // The window's fields written into the line.
  struct CamposVentana {
    QString Descripcion;
    QString Detalles;
    QString Deposito;
    bool ModoInstalacion = false;
    bool ConPaciente = false;
    QString Paciente;
    QStringList Servidores;
    QStringList Roles;
    // The auxiliary value of a descriptor accepted during this prompt.
    std::optional<QString> Auxiliar;
  };

  enum class FalloCambio { Ninguno, EntraVacio, SaleVacio, Iguales };

  // The quantity of a new sale line from its unit's mode; false when none
  // was obtained.
  using CantidadSegunModo = std::function<bool(const QString& idItem, const QString& idUnidad, Monto& cantidad,
                                               bool& fijada, DatosModoCantidad& info)>;

  // Null: the running application's answers, the catalogue's price engine
  // and the scale of the workstation.
  explicit EdicionRenglonServicio(clsDB& db, std::shared_ptr<EntornoEdicionRenglon> entorno = nullptr,
                                  std::shared_ptr<IUbicadorPrecio> precios = nullptr,
                                  CantidadSegunModo cantidadSegunModo = nullptr);
  ~EdicionRenglonServicio();

  EntornoEdicionRenglon& Entorno() const { return *entorno_; }

  // --- Items of each kind.
  // Services take active visible service items; elements internal-use
  // articles; sale lines and supplies the other articles; composite items
  // never.
  Consulta ConsultaItem(qint32 tipo, const QString& idItem) const;
  Lectura LeerItem(qint32 tipo, const QString& idItem, FilaItem& fila);
  // The search window's query over what was typed (by code, description,
  // brand or department), limited to the items the kind takes.
  Consulta ConsultaBusquedaItems(qint32 tipo, const QString& texto) const;
  // The same written out through the dialect's literals, for the search
  // window, which takes a statement without values.
  QString TextoBusquedaItems(qint32 tipo, const QString& texto) const;
  // A typed or scanned code to its item code; false when nothing matches.
  bool ResolverCodigo(const QString& texto, QString& idItem, QObject* origen = nullptr);
  qint32 LongitudCodigoItem();

  Carga CargarItem(const PeticionCarga& p, typeLineaServicio& linea);

  // --- Amounts typed.
  // False (the line unchanged) for a negative price; otherwise the price,
  // and the discount back to 0.
  static bool EstablecerPrecio(typeLineaServicio& linea, const Monto& precio);
  // False for a negative discount; one above the price becomes the price.
  static bool EstablecerDescuento(typeLineaServicio& linea, const Monto& descuento);
  // A quantity box's text: nothing, 0 or less and text that is no number
  // read as 1, with `corregida` set (the window beeps).
  static Monto LeerCantidad(const QString& texto, const QLocale& locale, bool& corregida);
  static QString TextoCantidad(const Monto& cantidad, const QLocale& locale);

  TasaImpuesto Tasa(qint32 clase);
  static Totales Calcular(const typeLineaServicio& linea, const TasaImpuesto& tasa);
  Totales CalcularTotales(const typeLineaServicio& linea);
  // The net amount with its tax (the net amount alone when exempt).
  Monto MontoConImpuesto(const typeLineaServicio& linea);
  // The details need the descriptor form: the item has a mask and the
  // quantity is one.
  static bool UsaMascaraServicio(const QString& mascara, const Monto& cantidad);
  // Free details of an item without mask: upper case, trimmed.
  static QString NormalizarDetalles(const QString& texto, const QString& mascara);

  // --- Item exchange.
  // A plain visible active article without serials.
  Lectura VerificarArticuloCambio(const QString& idItem, FilaItem& fila);
  // The exchange of the line: emptied for a line that is no exchange
  // service; otherwise both items (checked already) with their principal
  // units and the line's warehouse. Ninguno when it was written.
  FalloCambio CompletarCambio(typeLineaServicio& linea, bool esCambio, const QString& entra, const QString& sale);

  // --- Writing the window into the line.
  static void GuardarRenglon(typeLineaServicio& linea, const CamposVentana& c);

  // Patients of a customer, as the patient list shows them.
  QStringList Pacientes(const QString& idCliente);

 private:
  QString condicionTipo(qint32 tipo) const;
  Consulta busqueda(qint32 tipo, const QString& texto, bool ligado) const;
  bool ubicarPrecio(const PeticionCarga& p, const QString& unidad, typeLineaServicio& l, bool& porcentual);

  clsDB& db_;
  std::shared_ptr<EntornoEdicionRenglon> entorno_;
  std::shared_ptr<IUbicadorPrecio> precios_;
  CantidadSegunModo cantidadSegunModo_;
  // The list the last price was found in, preferred by the next look-ups.
  QString listaEncontrada_;
};
