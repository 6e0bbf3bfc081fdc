# bash completion for vornctl. The commands and options are read from
# "vornctl --help", so the completion follows the program it belongs to.

_vornctl_words()
{
    local help
    help=$("${1:-vornctl}" --help 2>/dev/null) || return
    case $2 in
    commands)
        sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z0-9-]*\)[ ].*/\1/p; /^Commands:/,/^$/s/^  \([a-z][a-z0-9-]*\)$/\1/p' <<<"$help" ;;
    options)
        grep -o -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u ;;
    esac
}

_vornctl()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
    --settings|-o|--image)
        _filedir
        return ;;
    --port)
        # The six rows, the kernel's ports as devices and by base address, and the simulated unit.
        local devices bases f
        devices=$(compgen -G '/dev/parport[0-9]*')
        for f in /proc/sys/dev/parport/parport*/base-addr; do
            [[ -r $f ]] && bases+=" $(printf '0x%X' "$(cut -f1 "$f")" 2>/dev/null)"
        done
        COMPREPLY=($(compgen -W "LPT1 LPT2 LPT3 LPT4 LPT5 LPT6 $devices $bases sim sim:" -- "$cur"))
        [[ $cur == sim:* ]] && { cur=${cur#sim:}; _filedir -d; COMPREPLY=("${COMPREPLY[@]/#/sim:}"); }
        return ;;
    --sim-memory|--memory)
        COMPREPLY=($(compgen -W '8 16 32 64' -- "$cur"))
        return ;;
    --sim-trace)
        _filedir
        return ;;
    esac

    local command="" i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* && ${words[i-1]} != --@(port|settings|sim-memory|sim-options|sim-lpt|sim-fault|sim-trace) ]]; then
            command=${words[i]}
            break
        fi
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_vornctl_words "${words[0]}" options)" -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$(_vornctl_words "${words[0]}" commands)" -- "$cur"))
        return
    fi
    case $command in
    set|assign|clear|move)
        # PROJECT.psf, then the kind of event, then files.
        if [[ $prev == *.psf ]]; then
            COMPREPLY=($(compgen -W 'hw timer rs485' -- "$cur"))
            [[ $command == move ]] && COMPREPLY=($(compgen -W 'hw rs485' -- "$cur"))
            return
        fi
        [[ $command == assign ]] && { _filedir '@(mp3|MP3)'; return; }
        _filedir psf ;;
    clock)
        COMPREPLY=($(compgen -W 'sync zero' -- "$cur")) ;;
    units)
        # units set SERIAL: only the word set; a serial number is typed.
        [[ $prev == units ]] && COMPREPLY=($(compgen -W 'set' -- "$cur")) ;;
    mp3info)
        _filedir '@(mp3|MP3)' ;;
    import)
        _filedir '@(json|psf)' ;;
    demo)
        _filedir -d ;;
    *)
        _filedir psf ;;
    esac
} &&
    complete -F _vornctl vornctl
