#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What the items and warehouses filter holds: the chosen warehouse (or
// group), brand, class, department, supplier, stock condition, inventory
// membership, code range, order and listing boxes. It composes no SQL: it
// says whether anything restricts, describes the restrictions and hands
// the choices back in the fixed positions the callers read.
class FiltroItems {
 public:
  // Positions of the lists a caller enables and reads back.
  enum Lista {
    kOrdenar = 0, kDesde = 1, kHasta = 2, kDeposito = 3, kMarca = 4, kDepartamento = 5,
    kProveedor = 6, kExistencia = 7, kClase = 8, kNumeroListas = 9
  };
  // Positions of the four boxes a caller enables and sets.
  enum Casilla { kMostrarCantidad = 0, kAgruparPorDepositos = 1, kIncluirCantidadCero = 2, kSoloActivos = 3,
                 kNumeroCasillas = 4 };

  static const QString kPrefijoGrupo;  // "GR: "

  static QStringList EntradasExistencia();
  static QStringList EntradasInventariar();
  static QStringList EntradasOrdenar();

  // A list entry: its index (0 is the "all" entry) and its text.
  struct Eleccion {
    int indice = 0;
    QString texto;
    bool Elegida() const { return indice >= 1; }
  };

  Eleccion deposito, marca, clase, departamento, proveedor;
  int existencia = 0;
  int inventariar = 0;
  int ordenar = 0;
  // The range: the codes as the boxes hold them and whether each is still
  // the end of the list (first code, last code).
  QString desde;
  bool desdeEsPrimero = true;
  QString hasta;
  bool hastaEsUltimo = true;

  bool mostrarCantidad = true;
  bool agruparPorDepositos = false;
  bool incluirCantidadCero = true;
  bool soloActivos = false;
  bool soloExento = false;
  bool mostrarSeriales = false;
  bool soloSerializados = false;
  bool habilitarBotonSeriales = false;

  // Nothing restricts: every list on its "all" entry, the range whole, the
  // zero quantities in, neither active-only nor exempt-only, and no
  // serialised-only (or serials not offered). Order and the other boxes do
  // not count.
  bool ReporteLibre() const;
  // The readable restrictions, parts joined by separador and sufijo at the
  // end; "(Todos los elementos)" alone when nothing restricts.
  QString Descriptor(const QString& separador, const QString& sufijo) const;
  // The chosen warehouse entry is a group; grupo then gets its code.
  bool EsGrupoDeposito(QString* grupo = nullptr) const;
  // The nine list values in their positions.
  QStringList ValoresListas() const;
  QList<bool> ValoresChk() const;
  void AplicarChk(const QList<bool>& valores);

  // The serial boxes follow the grouping box: "Mostrar Seriales" is offered
  // only when serials are allowed and the listing groups by warehouse, and
  // is ticked when it becomes so; "Listar sólo serializados" only while
  // serials are shown.
  struct EstadoSeriales {
    bool mostrarHabilitado = false;
    bool mostrarMarcado = false;
    bool soloHabilitado = false;
  };
  static EstadoSeriales Seriales(bool habilitarBotonSeriales, bool agruparPorDepositos, bool mostrarMarcado);

  // What formQryItems takes and hands back.
  struct Peticion {
    QList<bool> habilitarListas = QList<bool>(kNumeroListas, true);
    QList<bool> habilitarChk = QList<bool>(kNumeroCasillas, true);
    QList<bool> valoresChk = {true, false, true, false};
    bool incluirGruposDepositos = false;
  };
  struct Respuesta {
    bool reporteLibre = true;
    QString condicionFiltro;
    QStringList valoresListas;
    QList<bool> valoresChk;
    bool esGrupo = false;
  };
  // The answers as formQryItems gives them: the descriptor with CR LF
  // between parts and ". " at the end.
  Respuesta Respuestas() const;
  // The arrays of the right shape, before a real call.
  static void ArreglosIniciales(QList<bool>& habilitarListas, QStringList& valoresListas, QList<bool>& habilitarChk,
                                QList<bool>& valoresChk);

  bool operator==(const FiltroItems&) const = default;
};
